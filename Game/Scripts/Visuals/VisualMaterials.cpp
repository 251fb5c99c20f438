/*
 * Creates materials on demand and shares them through the engine's registry, keyed by name. The
 * public methods differ only in the name, colour and shininess they pass to Make, which does the
 * lookup, creation and registration. The sets are lists in BlockColor order whose entries are the
 * same objects the single-colour calls return.
 */
#include "Game/Scripts/Visuals/VisualMaterials.h"

#include <string>

#include "Game/Scripts/Visuals/BlockPalette.h"

namespace {
Engine::MaterialPtr Make(const std::string& name, Engine::Color color, float shininess, const char* shader) {
    // The first call for a name decides its look: later colours, shininess and shaders are
    // ignored, so a recoloured material isn't reset.
    if (auto m = Engine::Material::FindShared(name)) return m;
    auto m = std::make_shared<Engine::Material>(shader, name);
    m->color = color;
    if (shininess > 0) m->SetFloat("_Shininess", shininess);
    // Compared as text, since equal literals may have different addresses.
    if (std::string_view(shader) == Engine::Material::kTransparent) m->renderQueue = 3000;
    Engine::Material::RegisterShared(m);
    return m;
}
}  // namespace

Engine::MaterialPtr VisualMaterials::Vehicle(BlockColor c) {
    std::string name = "Vehicle_" + std::string(BlockColorName(c));
    // Must be asked before Make, which registers the name. The outline is thus set only at
    // creation, and a later change to it survives.
    bool fresh = !Engine::Material::FindShared(name);
    auto m = Make(name, BlockPalette::Paint(c), 28, Engine::Material::kLit);
    if (fresh) m->SetColor("_OutlineColor", BlockPalette::kOutline);
    return m;
}

std::vector<Engine::MaterialPtr> VisualMaterials::VehicleSet() {
    std::vector<Engine::MaterialPtr> out;
    for (int i = 0; i < kBlockColorCount; ++i) out.push_back(Vehicle(static_cast<BlockColor>(i)));
    return out;
}

Engine::MaterialPtr VisualMaterials::Passenger(BlockColor c) {
    return Make("Passenger_" + std::string(BlockColorName(c)), BlockPalette::Paint(c), 20,
                Engine::Material::kLit);
}

std::vector<Engine::MaterialPtr> VisualMaterials::PassengerSet() {
    std::vector<Engine::MaterialPtr> out;
    for (int i = 0; i < kBlockColorCount; ++i)
        out.push_back(Passenger(static_cast<BlockColor>(i)));
    return out;
}

Engine::MaterialPtr VisualMaterials::Details() { return Make("Details", Engine::Color::white(), 16, Engine::Material::kLit); }

Engine::MaterialPtr VisualMaterials::Surface(std::string_view name, Engine::Color color, float shininess,
                                             const char* shader) {
    return Make(std::string(name), color, shininess, shader);
}
