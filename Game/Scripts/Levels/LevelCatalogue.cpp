/*
 * Loads the catalogue and everything it names into one value, so a returned catalogue holds parsed
 * levels and loaded palettes rather than names. Load reads the text, has JsonText parse it,
 * refuses unknown top-level fields, then walks the level lists and the palettes. The local Reader
 * carries the catalogue's file name, so its helpers can turn a bad value into a ContentError with
 * the JSON path. Single skips the disk and wraps a level that is already in memory.
 */
#include "Game/Scripts/Levels/LevelCatalogue.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"
#include "Engine/Platform/Resources.h"
#include "Game/Scripts/Levels/ContentError.h"
#include "Game/Scripts/Palettes/PaletteHolder.h"

using nlohmann::json;

namespace {

// Checked access to the parsed catalogue: each helper either returns a value of the wanted kind or
// throws through Fail, so Load needs no error handling of its own.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}
    [[noreturn]] void Fail(const std::string& path, const std::string& expected) const {
        throw ContentError(file_, path, expected);
    }
    // The list must be present, though it may be empty. The returned reference points into the
    // parsed document and lives only as long as that does.
    const json& Array(const json& j, const char* key) const {
        if (!j.contains(key)) Fail(std::string("$.") + key, "expected a list");
        const json& a = j.at(key);
        if (!a.is_array()) Fail(std::string("$.") + key, "expected a list");
        return a;
    }
    int Int(const json& j, const std::string& path, const char* key, int fallback) const {
        if (!j.contains(key)) return fallback;
        if (!j.at(key).is_number_integer()) Fail(path + "." + key, "expected a whole number");
        return j.at(key).get<int>();
    }
    std::string String(const json& j, const std::string& path) const {
        if (!j.is_string() || j.get<std::string>().empty()) Fail(path, "expected a non-empty text");
        return j.get<std::string>();
    }
    // A ResourceError knows nothing of the catalogue, so it is rethrown as a ContentError that
    // also tells which entry asked for the palette.
    std::shared_ptr<const PaletteHolder> Palette(const json& j, const std::string& path) const {
        const std::string name = String(j, path);
        try {
            return PaletteHolder::Load(name);
        } catch (const Engine::ResourceError& e) {
            Fail(path, "a readable palette '" + name + "' (" + e.what() + ")");
        }
    }

private:
    std::string file_;
};

}  // namespace

LevelCatalogue LevelCatalogue::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "$", "expected a readable catalogue file");
    std::stringstream text;
    text << in.rdbuf();
    Engine::JsonText::Failure failure;
    std::optional<json> parsed = Engine::JsonText::Parse(text.str(), failure);
    if (!parsed) throw ContentError(file.string(), failure.path, failure.message);
    const json& root = *parsed;
    Reader r(file.string());
    if (!root.is_object()) r.Fail("$", "expected an object");
    for (auto it = root.begin(); it != root.end(); ++it) {
        // A misspelt optional field would otherwise be passed over and its default used without a
        // word.
        static const char* known[] = {"trophyRoadStartValue", "visualizedLoopsAmount", "tutorials", "levels",
                                      "defaultPalette", "paletteGroups"};
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (!ok) r.Fail("$." + it.key(), "expected one of the catalogue's fields");
    }
    LevelCatalogue c;
    c.trophyRoadStartValue = r.Int(root, "$", "trophyRoadStartValue", 0);
    c.visualizedLoopsAmount = r.Int(root, "$", "visualizedLoopsAmount", 5);
    // For a bare "catalogue.json" this is the empty path, and joining a name to it gives the name
    // alone.
    const std::filesystem::path dir = file.parent_path();
    // Shared by both lists; entries keep the file's order, and the first bad one ends the whole
    // load.
    auto levelsOf = [&](const char* key, std::vector<std::shared_ptr<const LevelFile>>& out) {
        const json& list = r.Array(root, key);
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string path = std::string("$.") + key + "[" + std::to_string(i) + "]";
            const std::filesystem::path level = dir / r.String(list[i], path);
            if (!std::filesystem::is_regular_file(level))
                r.Fail(path, "expected the name of a level file next to the catalogue, no '" + level.string() + "'");
            // A broken level file speaks for itself, naming its own file.
            out.push_back(std::make_shared<const LevelFile>(LevelFile::Load(level)));
        }
    };
    levelsOf("tutorials", c.tutorials);
    levelsOf("levels", c.levels);
    if (root.contains("defaultPalette")) c.defaultPalette = r.Palette(root.at("defaultPalette"), "$.defaultPalette");
    // Groups are optional and stay in file order; startFrom is neither sorted nor compared with
    // the number of levels.
    if (root.contains("paletteGroups")) {
        const json& groups = r.Array(root, "paletteGroups");
        for (size_t i = 0; i < groups.size(); ++i) {
            const std::string path = "$.paletteGroups[" + std::to_string(i) + "]";
            const json& g = groups[i];
            if (!g.is_object() || !g.contains("palette")) r.Fail(path, "expected {\"startFrom\": N, \"palette\": NAME}");
            PaletteGroup group;
            group.startFrom = r.Int(g, path, "startFrom", 0);
            group.palette = r.Palette(g.at("palette"), path + ".palette");
            c.paletteGroups.push_back(std::move(group));
        }
    }
    return c;
}

// The counters keep their struct defaults, and a null palette simply leaves defaultPalette empty.
LevelCatalogue LevelCatalogue::Single(std::shared_ptr<const LevelFile> level,
                                      std::shared_ptr<const PaletteHolder> palette) {
    LevelCatalogue c;
    c.levels.push_back(std::move(level));
    c.defaultPalette = std::move(palette);
    return c;
}
