/*
 * Moves its own transform to a freshly framed position whenever the window's aspect ratio differs
 * from the last one fitted.
 */
#include "Game/Scripts/Levels/PlayViewFitter.h"

#include <cmath>

#include "Engine/Platform/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Scripts/Levels/LevelTemplate.h"

// A window of no height counts as 9:16, so nothing divides by zero.
float PlayViewFitter::CurrentAspect() {
    return Engine::Screen::height() > 0
               ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height())
               : 9.0f / 16.0f;
}

void PlayViewFitter::LateUpdate() {
    const float aspect = CurrentAspect();
    // Skips the framing while the shape holds.
    if (std::fabs(aspect - fittedAspect) < 1e-4f) return;
    fittedAspect = aspect;
    transform().SetLocalPosition(LevelTemplate::Frame(points, rotation, fieldOfView, aspect,
                                                      LevelTemplate::TopBarShare(aspect),
                                                      LevelTemplate::BottomBarShare(aspect)));
}
