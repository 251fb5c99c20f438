#pragma once
#include <memory>

#include "Engine/Audio/AudioClip.h"

// How many plays of a clip may sound at once. The entry applies to every
// clip of the same name.
struct AudioClipLimit {
    std::shared_ptr<Engine::AudioClip> AudioClip;
    int Limit = 0;
};
