#include "Game/Scripts/Levels/BoardLayout.h"

#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Platform/JsonText.h"

using json = nlohmann::json;

namespace {

struct Reader {
    const std::string& file;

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

    void Positive(const json& o, const std::string& path, const char* key, float& out) const {
        if (!o.contains(key)) return;
        const json& v = o.at(key);
        if (!v.is_number() || v.get<float>() <= 0) throw ContentError(file, path + "." + key, "expected a number above 0");
        out = v.get<float>();
    }

    void Number(const json& o, const std::string& path, const char* key, float& out) const {
        if (!o.contains(key)) return;
        if (!o.at(key).is_number()) throw ContentError(file, path + "." + key, "expected a number");
        out = o.at(key).get<float>();
    }

    // 0 when left out.
    int WholeAtLeastZero(const json& o, const std::string& path, const char* key) const {
        if (!o.contains(key)) return 0;
        const json& v = o.at(key);
        if (!v.is_number_integer() || v.get<int>() < 0)
            throw ContentError(file, path + "." + key, "expected a whole number, 0 or more");
        return v.get<int>();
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
    r.Number(tray, "$.tray", "z", layout.tray.z);
    r.Positive(tray, "$.tray", "baseSize", layout.tray.baseSize);
    r.Positive(tray, "$.tray", "spacing", layout.tray.baseSpacing);
    if (!tray.contains("bases") || !tray.at("bases").is_array() || tray.at("bases").empty())
        throw ContentError(fileName, "$.tray.bases", "expected a list of at least one base {unlockLevel, price}");
    const json& bases = tray.at("bases");
    for (size_t i = 0; i < bases.size(); ++i) {
        const std::string p = "$.tray.bases[" + std::to_string(i) + "]";
        r.OnlyFields(bases[i], p, {"unlockLevel", "price"});
        Base b;
        b.unlockLevel = r.WholeAtLeastZero(bases[i], p, "unlockLevel");
        b.price = r.WholeAtLeastZero(bases[i], p, "price");
        // The tray counts its first open bases as the usable ones.
        if (!layout.tray.bases.empty() && b.unlockLevel < layout.tray.bases.back().unlockLevel)
            throw ContentError(fileName, p + ".unlockLevel",
                               "expected no lower unlock level than the base before (" +
                                   std::to_string(layout.tray.bases.back().unlockLevel) + "), got " +
                                   std::to_string(b.unlockLevel));
        layout.tray.bases.push_back(b);
    }

    if (root.contains("queues")) {
        const json& q = root.at("queues");
        r.OnlyFields(q, "$.queues", {"z", "spacing", "gap", "walkTime", "advanceTime"});
        r.Number(q, "$.queues", "z", layout.queues.z);
        r.Positive(q, "$.queues", "spacing", layout.queues.spacing);
        r.Positive(q, "$.queues", "gap", layout.queues.gap);
        r.Positive(q, "$.queues", "walkTime", layout.queues.walkTime);
        r.Positive(q, "$.queues", "advanceTime", layout.queues.advanceTime);
    }
    return layout;
}
