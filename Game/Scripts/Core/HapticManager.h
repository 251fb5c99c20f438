#pragma once
// The one way the game asks for haptic feedback. A request is dropped when
// the player has switched haptics off; the saved switch is read on every
// request, so flipping it counts from the next one.
//
// Play is static so that any code may ask without first finding the object;
// the scene's HapticManager still registers as `Instance`.
#include "Game/TapticFeedback/HapticTypes.h"
#include "Game/TapticFeedback/Taptic.h"

class HapticManager : public Taptic {
public:
    static inline Engine::Ref<HapticManager> Instance;

    static void Play(HapticTypes type);

protected:
    // Plays the board's haptics (BoardHaptics) from here on.
    void Awake() override;
    void OnDestroy() override;
};
