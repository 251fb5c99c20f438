#pragma once
// A scene with a root canvas, a window of a chosen size and short ways to
// build widgets in it.
#include <ostream>
#include <string>

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "tests/Engine/Scene/SceneTestSupport.h"

namespace Engine {
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace Engine
namespace Engine::UI {
inline void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << "}";
}
}  // namespace Engine::UI

namespace TestSupport {

struct UiFixture : SceneFixture {
    explicit UiFixture(Engine::Vector2 window = {540, 960}) {
        Engine::Screen::SetSize(static_cast<int>(window.x), static_cast<int>(window.y));
        canvasObject = scene.CreateGameObject("Canvas");
        canvasObject->AddComponent<Engine::UI::RectTransform>();
        canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    }
    ~UiFixture() { Engine::Screen::Reset(); }

    // A widget with anchors, anchored position, size and pivot.
    Engine::UI::RectTransform* Widget(const std::string& name, Engine::GameObject* parent = nullptr,
                                      Engine::Vector2 anchorMin = {0.5f, 0.5f}, Engine::Vector2 anchorMax = {0.5f, 0.5f},
                                      Engine::Vector2 pos = {}, Engine::Vector2 size = {100, 100},
                                      Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto* go = scene.CreateGameObject(name, &(parent ? parent : canvasObject)->transform());
        auto* rt = go->AddComponent<Engine::UI::RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetAnchoredPosition(pos);
        rt->SetSizeDelta(size);
        rt->SetPivot(pivot);
        return rt;
    }
    // A centred widget with an image, the usual thing that catches taps.
    Engine::UI::Image* Panel(const std::string& name, Engine::Vector2 pos, Engine::Vector2 size,
                             Engine::GameObject* parent = nullptr) {
        auto* rt = Widget(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
        return rt->gameObject().AddComponent<Engine::UI::Image>();
    }

    Engine::GameObject* canvasObject = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
};

}  // namespace TestSupport
