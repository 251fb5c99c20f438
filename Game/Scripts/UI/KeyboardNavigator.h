#pragma once
// Play with the keyboard or a game controller. A highlight stands on one of
// the things a finger could tap: a vehicle on the board, a booster, a button
// of the screen or window that is open. The arrow keys, the D-pad and the
// left stick move it to the nearest such thing in that direction; Enter,
// Space or A press it, with a tap at its centre through the same input path
// a finger takes, so a key press does exactly what a tap there would. 1 to 4
// press the boosters. Escape or B close the topmost window (BackAction); with
// nothing open, the start screen asks whether to quit and the play screen
// opens the settings.
//
// The highlight appears with the first key or button and goes away as soon
// as the mouse or a finger is used. Only what a tap would reach can be
// highlighted: a widget that is visible, can be pressed and is not covered
// by another, a vehicle that the tap ray hits and no widget covers (but the
// tutorial's tap area, which lets the tap through).
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Rect.h"

namespace Engine {
class GameObject;
class Scene;
namespace UI {
class Image;
class RectTransform;
}  // namespace UI
}  // namespace Engine

class KeyboardNavigator : public Engine::Component {
public:
    static inline Engine::Ref<KeyboardNavigator> Instance;

    struct Target {
        Engine::Ref<Engine::GameObject> object;
        Engine::UI::Rect rect;  // window pixels, top left origin
        Engine::Vector2 press;  // where a press taps
        bool onBoard = false;   // a vehicle, not a widget
    };

    // The navigator with its highlight, drawn over every screen.
    static KeyboardNavigator* Build();

    // Everything a tap could reach right now, widgets first.
    static std::vector<Target> CollectTargets(Engine::Scene& scene);
    // The target to go to from `from` in `direction` (window pixels, y down),
    // if there is one that way.
    static std::optional<size_t> Next(const std::vector<Target>& targets, Engine::Vector2 from,
                                      Engine::Vector2 direction);

    bool shown() const { return shown_; }
    Engine::GameObject* current() const { return current_.Get(); }
    // For the state dump: {"shown", "target", "rect"}.
    nlohmann::json Describe() const;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::optional<Target> Find(const std::vector<Target>& targets) const;
    void Choose(const std::vector<Target>& targets);
    // `stopGap`: standing in until a target of the player's kind is back.
    void Take(const Target& target, bool stopGap);
    void PressBooster(Engine::Scene& scene, int number);
    void Back(Engine::Scene& scene);

    int menuBackHandler_ = 0;  // Escape closes the developers' cheat menu first
    bool shown_ = false;
    Engine::Ref<Engine::GameObject> current_;
    Engine::UI::Rect lastRect_{};
    // Where the player's own choice stands, and its kind.
    Engine::Vector2 anchor_{};
    bool hasAnchor_ = false;
    bool preferOnBoard_ = false;
    bool stopGap_ = false;
    Engine::Ref<Engine::GameObject> highlight_;
    Engine::Ref<Engine::UI::RectTransform> ring_;
    std::vector<Engine::Ref<Engine::UI::Image>> ringImages_;
};
