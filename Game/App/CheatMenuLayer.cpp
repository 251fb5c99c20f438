/*
 * Connects the widget layer to the renderer through its lateLayer hook, and passes events and
 * frame building on while a layer exists. Without the widget library the same methods compile to
 * nothing.
 */
#include "Game/App/CheatMenuLayer.h"

#include <iostream>
#include <string>

#include "Engine/Render/Fonts.h"
#include "Engine/Render/GLRenderer.h"

#if COMMUTE_WITH_IMGUI
#include "Engine/ImGui/ImGuiLayer.h"
#include "Game/Scripts/Cheats/EzCheatsImGuiView.h"
#else
namespace Engine {
// Only named here so that the layer's owner can hold an empty one.
class ImGuiLayer {};
}  // namespace Engine
#endif

namespace Commute {

// Defined here, where ImGuiLayer is a complete type, as the unique_ptr member needs.
CheatMenuLayer::CheatMenuLayer() = default;

// The hook holds a raw pointer to the layer, so it is cleared before layer_ is destroyed. The
// renderer must therefore outlive this object.
CheatMenuLayer::~CheatMenuLayer() {
    if (renderer_) renderer_->lateLayer = nullptr;
}

void CheatMenuLayer::Attach(Engine::Window& window, Engine::GLRenderer& renderer) {
#if COMMUTE_WITH_IMGUI
    std::string error;
    layer_ = Engine::ImGuiLayer::Create(window, Engine::Fonts::fontPath(), 17.0f, error);
    if (!layer_) {
        std::cerr << "commute: " << error << "; the cheat menu is not drawn\n";
        return;
    }
    // Set only after the layer exists, so after a failed Attach the destructor leaves the renderer
    // alone.
    renderer_ = &renderer;
    Engine::ImGuiLayer* layer = layer_.get();
    renderer.lateLayer = [layer](const Engine::GLRenderer::LateLayerTarget& t) { layer->DrawInto(t); };
#else
    (void)window;
    (void)renderer;
#endif
}

void CheatMenuLayer::ProcessEvent(const SDL_Event& event) {
#if COMMUTE_WITH_IMGUI
    if (layer_) layer_->ProcessEvent(event);
#else
    (void)event;
#endif
}

void CheatMenuLayer::BuildFrame() {
#if COMMUTE_WITH_IMGUI
    if (layer_) layer_->BuildFrame([] { EzCheatsImGuiView::Draw(); });
#endif
}

}  // namespace Commute
