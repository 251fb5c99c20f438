#pragma once
// Lays out at once every active layout group from a widget downward, outer
// groups first, so that positions read later in the same frame are right
// (controls built or shown this frame are placed before anything measures them).
namespace Engine::UI {

class RectTransform;

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
};

}  // namespace Engine::UI
