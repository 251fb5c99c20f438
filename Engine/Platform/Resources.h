#pragma once
// Content by resource path: "Settings/Settings Facade" names a file under the
// assets folder, with its extension left out. The game sets the folder from
// its command line before it loads anything.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Engine {

// Content that is missing or unreadable. The message starts with the file.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Resources {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file a resource path names, with `extension` added (".json").
    static std::filesystem::path Path(std::string_view resourcePath, std::string_view extension = "");
    // The first of the extensions under which the resource exists, if any.
    static std::optional<std::filesystem::path> Find(std::string_view resourcePath,
                                                     std::initializer_list<std::string_view> extensions);
    // The JSON document at resourcePath + ".json". Throws ResourceError naming
    // the file, and for bad JSON the line and column.
    static nlohmann::json LoadJson(std::string_view resourcePath);
    static nlohmann::json LoadJsonFile(const std::filesystem::path& file);
};

}  // namespace Engine
