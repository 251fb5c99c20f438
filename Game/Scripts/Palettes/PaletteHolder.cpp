/*
 * Builds a palette's materials in file order, which must be kept because PaletteSetter pairs them
 * with the shared materials by index. Load fetches the JSON and wraps it in a reader, and FromJson
 * checks it and fills the holder.
 */
#include "Game/Scripts/Palettes/PaletteHolder.h"

#include "Engine/Platform/JsonReader.h"
#include "Engine/Platform/Resources.h"

std::shared_ptr<const PaletteHolder> PaletteHolder::Load(std::string_view resourcePath) {
    const nlohmann::json doc = Engine::Resources::LoadJson(resourcePath);
    // The reader gets the file's path for its error messages, while the holder is named after the
    // resource path.
    return FromJson(Engine::JsonReader(doc, Engine::Resources::Path(resourcePath, ".json").string()),
                    std::string(resourcePath));
}

std::shared_ptr<const PaletteHolder> PaletteHolder::FromJson(const Engine::JsonReader& json, std::string name) {
    auto holder = std::make_shared<PaletteHolder>();
    holder->name_ = std::move(name);
    json.ExpectObject();
    const Engine::JsonReader mats = json["materials"];
    mats.ExpectArray();
    if (mats.Size() == 0) mats.Fail("at least one material");
    for (size_t i = 0; i < mats.Size(); ++i) {
        const Engine::JsonReader entry = mats[i];
        entry.ExpectObject();
        auto m = std::make_shared<Engine::Material>(Engine::Material::kLit, entry["name"].String());
        if (m->name.empty()) entry["name"].Fail("the name of a shared material");
        // Left out, the material keeps the shader it was constructed with.
        if (auto shader = entry.Optional("shader")) m->shader = shader->String();
        m->color = entry["color"].Rgba();
        if (auto floats = entry.Optional("floats")) {
            floats->ExpectObject();
            // The iterator supplies only the keys; values are read through the reader, so a wrong
            // type is reported with its place in the file.
            for (auto it = floats->node().begin(); it != floats->node().end(); ++it)
                m->SetFloat(it.key(), (*floats)[it.key()].Float());
        }
        holder->_paletteMats.push_back(std::move(m));
    }
    return holder;
}
