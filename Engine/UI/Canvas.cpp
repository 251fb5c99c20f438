/*
 * Tracks the enabled canvases in a static list, which OnEnable and OnDisable keep in switch-on
 * order, and works out the pixel scale. Scaling always goes through the outermost canvas, so a
 * nested canvas's own reference settings have no effect on it.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"

namespace Engine::UI {

float Canvas::ScaleFactorFor(Vector2 window, Vector2 reference, float match) {
    // The logarithms below need positive ratios; a window with no area gets a scale of 1.
    if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
    float t = Mathf::Clamp01(match);
    float logW = std::log2(window.x / reference.x);
    float logH = std::log2(window.y / reference.y);
    // A 2160 x 1920 window against 1080 x 1920 gives logarithms 1 and 0, so a match of 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(Mathf::Lerp(logW, logH, t));
}

Vector2 Canvas::windowSize() {
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::OnEnable() { live_.emplace_back(this); }

void Canvas::OnDisable() {
    std::erase_if(live_, [this](const Ref<Canvas>& c) { return !c || c.Get() == this; });
}

std::vector<Canvas*> Canvas::LiveCanvases() {
    std::vector<Canvas*> out;
    out.reserve(live_.size());
    for (const Ref<Canvas>& c : live_)
        if (Canvas* live = c.Get()) out.push_back(live);
    return out;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // The walk goes on to the top, past objects without a canvas, so the last one found wins.
    for (const GameObject* g = gameObject().parent(); g; g = g->parent())
        if (Canvas* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

bool Canvas::isRootCanvas() const { return rootCanvas() == this; }

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return ScaleFactorFor(windowSize(), root->referenceResolution, root->matchWidthOrHeight);
}

}  // namespace Engine::UI
