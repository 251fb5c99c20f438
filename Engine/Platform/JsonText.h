#pragma once
// Parsing JSON that comes from outside the program (authored content, saved
// progress) without trusting it: nesting is limited, so no later walk over the
// document can run out of stack, and a number too large for a double is
// refused like any other mistake. A failure says where it happened as a JSON
// path ("$.values.Coins") and what went wrong, in words a designer reads.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

class JsonText {
public:
    // Deeper than any file the game writes or ships: levels reach 5 levels.
    static constexpr int kMaxDepth = 64;

    struct Failure {
        std::string path;     // "$" for the whole text
        std::string message;  // "nesting deeper than 64", "expected valid JSON, ..."
        std::string Text() const { return path + ": " + message; }
    };

    // The message of a number beyond a double's range, for callers that
    // recover from it.
    static constexpr const char* kNumberOutOfRange = "expected a number within the range of a double";

    // The document, or nothing with `failure` set.
    static std::optional<nlohmann::json> Parse(std::string_view text, Failure& failure);
};

}  // namespace Engine
