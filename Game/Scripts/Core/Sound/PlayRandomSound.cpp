/*
 * Picks one clip at random from the authored list and plays it; an empty list, null clip or
 * missing manager plays nothing.
 */
#include "Game/Scripts/Core/Sound/PlayRandomSound.h"

#include "Engine/Time/Random.h"
#include "Game/Scripts/Core/Sound/AudioManager.h"

void PlayRandomSound::PlayRandom() {
    if (_audioClips.empty()) return;
    const auto& clip = _audioClips[Engine::Random::Range(0, static_cast<int>(_audioClips.size()))];
    if (clip && AudioManager::Instance) AudioManager::Instance->Play(&gameObject(), clip, _audioMixerGroup);
}
