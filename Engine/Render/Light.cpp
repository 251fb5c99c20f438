/*
 * Keeps the enabled lights in the order they were enabled; the front one is main, and disabling it
 * promotes the next.
 */
#include "Engine/Render/Light.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Light*>& Live() {
    static std::vector<Light*> list;
    return list;
}
}  // namespace

Light* Light::main() { return Live().empty() ? nullptr : Live().front(); }

void Light::OnEnable() {
    if (std::find(Live().begin(), Live().end(), this) == Live().end()) Live().push_back(this);
}

void Light::OnDisable() { std::erase(Live(), this); }

}  // namespace Engine
