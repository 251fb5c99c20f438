#pragma once
// The root of a tree of screen widgets. A root canvas covers the whole window
// and scales a reference resolution to it: with matchWidthOrHeight 0 the
// reference width fills the window's width, with 1 the reference height fills
// its height, and values between blend the two (in log space, so 0.5 splits
// a mismatch evenly). Widget sizes and positions are authored in reference
// units; the game is authored for 1080 x 1920 portrait.
//
// Canvases are drawn in ascending sortOrder (ties: the one switched on
// first draws first) and
// pointer hits are tested in the opposite order. A canvas nested inside
// another is part of it unless overrideSorting gives it an order of its own.
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace Engine::UI {

class Canvas : public Component {
public:
    Vector2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    int sortOrder = 0;
    bool overrideSorting = false;

    // Reference units to window pixels (root canvas; a nested one uses its root's).
    float scaleFactor() const;
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Whether this canvas draws on its own: a root, or nested with overrideSorting.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting; }

    // The window size in pixels (the platform's Screen).
    static Vector2 windowSize();
    static float ScaleFactorFor(Vector2 window, Vector2 reference, float match);

    // Every canvas that is active and enabled, in the order they were switched on.
    static std::vector<Canvas*> LiveCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<Canvas>> live_;
};

}  // namespace Engine::UI
