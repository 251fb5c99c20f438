#pragma once
// A palette: one source material per shared material of the game, in the
// order of PaletteSetter's list. A palette asset reads
//   {"materials": [{"name": "Cell", "color": "#E9EEF5",
//                   "floats": {"_Glossiness": 0.2}}, ...]}
// where each entry is named after the shared material it recolours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/Material.h"

namespace Engine {
class JsonReader;
}

class PaletteHolder {
public:
    std::vector<Engine::MaterialPtr> _paletteMats;

    const std::vector<Engine::MaterialPtr>& PaletteMats() const { return _paletteMats; }
    // The resource path it was read from.
    const std::string& name() const { return name_; }

    // Throws Engine::ResourceError naming the file, the JSON path and what was expected.
    static std::shared_ptr<const PaletteHolder> Load(std::string_view resourcePath);
    static std::shared_ptr<const PaletteHolder> FromJson(const Engine::JsonReader& json, std::string name);

private:
    std::string name_;
};
