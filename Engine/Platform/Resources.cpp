/*
 * Resource paths become files under one process-wide root folder, and JSON files there are read
 * and parsed. Path does the joining, and Find and LoadJson both go through it, so a changed root
 * applies to the next lookup. Loading ends in a parsed document or a ResourceError.
 */
#include "Engine/Platform/Resources.h"

#include <fstream>
#include <sstream>

#include "Engine/Platform/JsonText.h"

namespace Engine {

namespace {
std::filesystem::path& RootPath() {
    static std::filesystem::path root = "assets";
    return root;
}
}  // namespace

void Resources::SetRoot(std::filesystem::path root) { RootPath() = std::move(root); }
const std::filesystem::path& Resources::Root() { return RootPath(); }

std::filesystem::path Resources::Path(std::string_view resourcePath, std::string_view extension) {
    std::string name(resourcePath);
    // Appended as text, not with replace_extension, so a dot in the name survives: "Level 1.5"
    // with ".json" gives "Level 1.5.json".
    name += extension;
    return RootPath() / name;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view resourcePath,
                                                     std::initializer_list<std::string_view> extensions) {
    std::error_code ec;
    for (auto ext : extensions) {
        auto p = Path(resourcePath, ext);
        // The error_code overload reports a missing or unreachable path as false instead of
        // throwing, so the search moves on to the next extension.
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::nullopt;
}

nlohmann::json Resources::LoadJson(std::string_view resourcePath) { return LoadJsonFile(Path(resourcePath, ".json")); }

nlohmann::json Resources::LoadJsonFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ResourceError(file.string() + ": file not found");
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    // A file that could not be opened has the fail bit set without the end-of-file bit.
    if (!in && !in.eof()) throw ResourceError(file.string() + ": cannot be read");
    const std::string text = ss.str();
    JsonText::Failure failure;
    if (auto doc = JsonText::Parse(text, failure)) return std::move(*doc);
    throw ResourceError(file.string() + ": " + failure.Text());
}

}  // namespace Engine
