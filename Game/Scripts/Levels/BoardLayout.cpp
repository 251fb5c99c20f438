/*
 * Turns the game scene's JSON into a BoardLayout, or throws a ContentError at the first value that
 * does not fit. Load reads the file into text for Parse, Parse makes a JSON tree for FromJson, and
 * FromJson does the checking, so a caller can enter at whichever stage it has data for. The result
 * starts from the struct's defaults, and the optional fields overwrite them only when present.
 * Unknown sections at the root are passed over, while an unknown field inside the tray or the
 * queues is an error.
 */
#include "Game/Scripts/Levels/BoardLayout.h"

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"

using json = nlohmann::json;

namespace {

// Places along z and distances between things, in world units.
constexpr float kMaxZ = 100;
// Also the limit for the base size and for the gap between queues.
constexpr float kMaxSpacing = 10;
constexpr float kMaxSeconds = 60;
// The largest saved level index and the most coins the game keeps.
constexpr int kMaxUnlockLevel = 99999;
constexpr int kMaxPrice = 999999999;

// Keeps only a reference to the file name, so the string must outlive the reader. FromJson's
// reader is a local and meets this.
struct Reader {
    const std::string& file;

    // Refusing unknown names catches a misspelt optional field, which would otherwise leave its
    // default in place without a word. A "spacin" in the tray is reported as $.tray.spacin.
    void OnlyFields(const json& o, const std::string& path, std::initializer_list<const char*> names) const {
        if (!o.is_object()) {
            std::string list;
            for (const char* n : names) list += std::string(list.empty() ? "" : ", ") + n;
            throw ContentError(file, path, "expected an object {" + list + "}");
        }
        for (auto it = o.begin(); it != o.end(); ++it) {
            bool known = false;
            for (const char* n : names) known = known || it.key() == n;
            if (!known) throw ContentError(file, path + "." + it.key(), "expected no field of this name");
        }
    }

    // Above 0 and at most `max`; left as it is when absent.
    void Positive(const json& o, const std::string& path, const char* key, float max, float& out) const {
        if (!o.contains(key)) return;
        const json& v = o.at(key);
        // The type is tested first because get would throw the library's own error on a string.
        // The limits are compared as double, before narrowing: 10.0000001 is refused for a maximum
        // of 10, though as a float it would round to 10.
        if (!v.is_number() || !(v.get<double>() > 0) || v.get<double>() > max)
            throw ContentError(file, path + "." + key, "expected a number above 0, at most " + Text(max));
        out = v.get<float>();
    }

    // From -max to max; left as it is when absent.
    void Number(const json& o, const std::string& path, const char* key, float max, float& out) const {
        if (!o.contains(key)) return;
        const json& v = o.at(key);
        if (!v.is_number() || !(v.get<double>() >= -max && v.get<double>() <= max))
            throw ContentError(file, path + "." + key, "expected a number from -" + Text(max) + " to " + Text(max));
        out = v.get<float>();
    }

    // 0 to `max`; 0 when left out.
    int WholeAtLeastZero(const json& o, const std::string& path, const char* key, int max) const {
        if (!o.contains(key)) return 0;
        const json& v = o.at(key);
        // A floating-point value is refused even when it is whole. Reading 64 bits before the
        // range check keeps a number too big for int from wrapping into the range.
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > max)
            throw ContentError(file, path + "." + key, "expected a whole number from 0 to " + std::to_string(max));
        return static_cast<int>(v.get<int64_t>());
    }

    // Writes a limit without its padding: 10 becomes "10.000000", then "10.", then "10", while 0.5
    // ends as "0.5".
    static std::string Text(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
};

}  // namespace

BoardLayout BoardLayout::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ContentError(path.string(), "$", "expected a readable scene file");
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path.string());
}

BoardLayout BoardLayout::Parse(std::string_view text, const std::string& fileName) {
    Engine::JsonText::Failure failure;
    std::optional<json> parsed = Engine::JsonText::Parse(text, failure);
    if (!parsed) throw ContentError(fileName, failure.path, failure.message);
    const json& root = *parsed;
    return FromJson(root, fileName);
}

BoardLayout BoardLayout::FromJson(const json& root, const std::string& fileName) {
    const Reader r{fileName};
    if (!root.is_object()) throw ContentError(fileName, "$", "expected an object with the sections tray and queues");
    BoardLayout layout;

    if (!root.contains("tray")) throw ContentError(fileName, "$.tray", "expected the tray's bases");
    const json& tray = root.at("tray");
    r.OnlyFields(tray, "$.tray", {"z", "spacing", "baseSize", "bases"});
    r.Number(tray, "$.tray", "z", kMaxZ, layout.tray.z);
    r.Positive(tray, "$.tray", "baseSize", kMaxSpacing, layout.tray.baseSize);
    // The JSON field is called "spacing", the member baseSpacing.
    r.Positive(tray, "$.tray", "spacing", kMaxSpacing, layout.tray.baseSpacing);
    if (!tray.contains("bases") || !tray.at("bases").is_array() || tray.at("bases").empty())
        throw ContentError(fileName, "$.tray.bases", "expected a list of at least one base {unlockLevel, price}");
    const json& bases = tray.at("bases");
    // The order check compares with the last base stored, so equal levels pass: 0, 0, 5 is
    // accepted, while 0, 5, 3 fails at bases[2]. A base that leaves out unlockLevel counts as
    // level 0, so it can only stand among the first ones.
    for (size_t i = 0; i < bases.size(); ++i) {
        const std::string p = "$.tray.bases[" + std::to_string(i) + "]";
        r.OnlyFields(bases[i], p, {"unlockLevel", "price"});
        Base b;
        b.unlockLevel = r.WholeAtLeastZero(bases[i], p, "unlockLevel", kMaxUnlockLevel);
        b.price = r.WholeAtLeastZero(bases[i], p, "price", kMaxPrice);
        // The tray counts its first open bases as the usable ones.
        if (!layout.tray.bases.empty() && b.unlockLevel < layout.tray.bases.back().unlockLevel)
            throw ContentError(fileName, p + ".unlockLevel",
                               "expected no lower unlock level than the base before (" +
                                   std::to_string(layout.tray.bases.back().unlockLevel) + "), got " +
                                   std::to_string(b.unlockLevel));
        layout.tray.bases.push_back(b);
    }

    // Without this section the queues keep all their defaults; the tray has no such choice, since
    // its bases are required.
    if (root.contains("queues")) {
        const json& q = root.at("queues");
        r.OnlyFields(q, "$.queues", {"z", "spacing", "gap", "walkTime", "advanceTime"});
        r.Number(q, "$.queues", "z", kMaxZ, layout.queues.z);
        r.Positive(q, "$.queues", "spacing", kMaxSpacing, layout.queues.spacing);
        r.Positive(q, "$.queues", "gap", kMaxSpacing, layout.queues.gap);
        r.Positive(q, "$.queues", "walkTime", kMaxSeconds, layout.queues.walkTime);
        r.Positive(q, "$.queues", "advanceTime", kMaxSeconds, layout.queues.advanceTime);
    }
    return layout;
}
