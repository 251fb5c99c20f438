#pragma once
// Turns the primary pointer into widget notifications (see PointerHandlers.h).
// The frame loop feeds it one PointerSample a frame in the input phase, right
// after the platform input has been latched (ProcessInput), so that handlers
// run before the game's per-frame updates. A tap that goes down and up within one frame is
// handled as a down followed by an up.
//
// The widgets are only searched when something can have changed for the
// pointer: it went down or up, it moved, a press is under way, or the
// widget it was over has gone. A resting pointer costs nothing; the price is
// that a widget appearing under it is only entered once it moves (or presses).
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/PointerHandlers.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Engine::UI {

struct PointerSample {
    Vector2 position;      // window pixels, top left origin
    bool down = false;     // went down this frame
    bool held = false;     // is down now
    bool up = false;       // went up this frame
    bool present = true;   // false when no finger or mouse is over the window
};

class UiEventSystem {
public:
    void Process(Scene& scene, const PointerSample& sample);
    // Process with this frame's primary pointer from Input (call it after
    // Input::BeginFrame in the input phase).
    void ProcessInput(Scene& scene);
    static PointerSample SampleFromInput();

    // Whether the pointer was over a widget that catches it, at the last search.
    bool IsPointerOverUI() const { return static_cast<bool>(hit_); }
    GameObject* hitObject() const { return hit_.Get(); }
    GameObject* pressTarget() const { return pressTarget_.Get(); }
    bool pressing() const { return pressing_; }
    // Forgets the pointer's history without sending anything.
    void Reset();

    // The game's event system (the frame loop feeds this one).
    static UiEventSystem& Main();

private:
    void UpdateHover(const PointerEventData& e, GameObject* hit);

    Ref<GameObject> hit_;
    std::vector<Ref<GameObject>> hovered_;  // the hit object and its ancestors, deepest first
    Ref<GameObject> pressTarget_;
    Ref<GameObject> dragTarget_;
    Vector2 pressPosition_;
    Vector2 lastPosition_;
    bool pressing_ = false;
    bool hasLast_ = false;
};

}  // namespace Engine::UI
