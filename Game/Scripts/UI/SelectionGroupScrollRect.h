#pragma once
// A horizontal strip (`content`) that the finger drags sideways inside a
// window (`viewport`), held between two borders so the strip's ends never
// come loose from the window's edges.
#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

class SelectionGroupScrollRect : public Engine::Component {
public:
    Engine::Ref<Engine::UI::RectTransform> content;
    Engine::Ref<Engine::UI::RectTransform> viewport;
    float scrollThreshold = 20;
    bool isScrolling = false;

    // Once; later calls do nothing.
    void Initialize();
    void StartScrolling();
    void StopScrolling() { isScrolling = false; }

    float minScrollCoordX() const { return minScrollCoordX_; }
    float maxScrollCoordX() const { return maxScrollCoordX_; }

protected:
    void Update() override;

private:
    bool isInitialized = false;
    float maxScrollCoordX_ = 0;
    float minScrollCoordX_ = 0;
    float scrollPivotCoordX = 0;
    Engine::Vector2 touchPivot{};
};
