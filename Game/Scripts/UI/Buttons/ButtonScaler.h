#pragma once
// Press feedback of a screen button: when the finger lands the button
// shrinks to `_scaleOnClick` of its rest size, ticks the haptics and plays
// its tap sound; when the finger lifts or slides off it grows back. Each
// half-move takes half of `_duration`, on unscaled time. What the press does
// is wired elsewhere; this only answers it.
#include <memory>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/Core/Sound/SoundProfile.h"
#include "Game/Scripts/UI/Buttons/CustomizableButton.h"

class ButtonScaler : public Engine::Component {
public:
    Engine::Vector3 _scaleOnClick{0.9f, 0.9f, 1};
    float _duration = 0.3f;
    std::shared_ptr<SoundProfile> _tapSoundProfile;
    Engine::Ref<CustomizableButton> _customizableButton;
    Engine::Vector3 _initScale{1, 1, 1};
    bool _pressed = false;

    // Authoring tool: puts the button inside a new holder object that takes
    // over its anchors and place, and makes the button fill the holder.
    void WrapWithParent();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PressStarted();
    void PressEnded();
    void PointerLeft();
    void ScaleTo(Engine::Vector3 scale);
};
