#pragma once
// The booster bar as the level and the tutorial see it: what a level's end
// and a tutorial's end reset. The bar's buttons, selections and uses are
// built on this.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Game/Scripts/UI/Boosters/BoosterType.h"
#include "Game/Scripts/UI/TweenAnimated/TweenAnimatedUIElement.h"

class UIBoosters : public TweenAnimatedUIElement {
public:
    struct EventArgs {};

    static inline Engine::Ref<UIBoosters> Instance;
    static inline Engine::Event<Engine::Object*, const EventArgs&> OnBoosterUsed;
    static inline Engine::Event<Engine::Object*, const EventArgs&> OnBoosterSelected;

    BoosterType _selectedBooster = BoosterType::None;

    // Selection cleared and the board's tap block lifted.
    virtual void ResetBoosters();
    // A level is going away: a level still in play gets its taps back; the
    // selection is dropped either way.
    virtual void ResetOnRestart();

protected:
    void Awake() override { Instance = this; }
};
