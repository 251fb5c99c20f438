#pragma once
// The tappable area of a tutorial hint: a press on it moves the guide on one
// stage. It does not keep the press from the board, so tapping the hinted
// vehicle both moves the guide on and sends the vehicle.
//
// Over a screen button (a booster, say) the hint lets the press through while
// the button can take it, and the button's click moves the guide on, so the
// hint can say "Tap Undo" and mean it. While the button cannot be pressed (a
// booster still locked, a price out of reach) the hint takes the press itself:
// the guide never waits for a press the player cannot make.
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerHandlers.h"
#include "Game/Scripts/Gameplay/PressThroughToBoard.h"

class Tutorial;

class SkipTutorialHint : public PressThroughToBoard, public Engine::UI::IPointerDownHandler {
public:
    Engine::Ref<Tutorial> _tutorial;

    void OnPointerDown(const Engine::UI::PointerEventData& e) override;
    // The button under the hint; its click moves the guide on.
    void PressThrough(Engine::UI::Button* button);
    bool PassesPressOn() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::UI::Button> button_;
};
