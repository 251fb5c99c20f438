/*
 * Finds the animation once on waking; Play does nothing when the object has none.
 */
#include "Game/Scripts/Common/LegacyAnimationPlayer.h"

#include "Engine/Animation/Animation.h"

void LegacyAnimationPlayer::Awake() { _animation = GetComponent<Engine::Animation>(); }

void LegacyAnimationPlayer::Play() {
    if (Engine::Animation* a = _animation.Get()) a->Play();
}
