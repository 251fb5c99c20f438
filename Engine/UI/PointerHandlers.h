#pragma once
// What a component implements to hear the pointer. The event system finds,
// from the widget under the pointer upward, the nearest object with an active
// handler of each kind:
//   down   the press lands; that object becomes the press target;
//   up     the press ends, wherever the pointer is (sent to the press target);
//   click  the press ends over the press target (or one of its children);
//   enter  the pointer comes over the object or one of its children;
//   exit   it leaves them (or the object stops catching it);
//   drag   the pointer moves while the press lasts.
// Implementers are Components; handlers of disabled or inactive components
// are skipped.
#include "Engine/Math/Math.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

struct PointerEventData {
    Vector2 position;       // window pixels, top left origin
    Vector2 pressPosition;  // where the current press began
    Vector2 delta;          // movement since the previous frame
    GameObject* hit = nullptr;          // topmost widget under the pointer
    GameObject* pressTarget = nullptr;  // object that took the press
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& e) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace Engine::UI
