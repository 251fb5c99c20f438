#pragma once
// The root of the developers' cheat menu and the two switches that game code
// reads in every build. Neither switch is saved: each launch starts with
// moves counting and with the end screens shown.
#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class EzCheats : public Engine::Component {
public:
    static inline Engine::Ref<EzCheats> Instance;

    // Raised with the value on every set, also when it does not change.
    Engine::Event<bool> UnlimitedMovesUpdated;

    bool UnlimitedMoves() const { return _unlimitedMoves; }
    void SetUnlimitedMoves(bool value);

    // On: a win or a loss waits and shows its end screen; off: straight to the
    // level transition.
    bool SmoothLevelTransition() const { return _smoothLevelTransition; }
    void SetSmoothLevelTransition(bool value) { _smoothLevelTransition = value; }

protected:
    void Awake() override { Instance = this; }

private:
    bool _unlimitedMoves = false;
    bool _smoothLevelTransition = true;
};
