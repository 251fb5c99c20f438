#pragma once
// Where the fade tracks of a screen's animations go: "alpha" to a canvas
// group's opacity, "scale" to a widget's uniform scale. Screens bind their
// animators once when they are built.
namespace Engine {
class Animator;
class Transform;
namespace UI {
class CanvasGroup;
}
}  // namespace Engine

class UiAnimatorChannels {
public:
    static constexpr const char* kAlpha = "alpha";
    static constexpr const char* kScale = "scale";

    // Either target may be null: its channel then goes nowhere.
    static void Bind(Engine::Animator& animator, Engine::UI::CanvasGroup* alpha, Engine::Transform* scaled);
};
