#pragma once
// Authored label formats with numbered holes: "Level {0}", "+{0}". Every
// "{0}" takes the value; text without a hole comes back unchanged, so a
// designer may drop the number from a label.
#include <string>
#include <string_view>

class TextFormat {
public:
    static std::string Format(std::string_view format, std::string_view value);
    static std::string Format(std::string_view format, int value) { return Format(format, std::to_string(value)); }
};
