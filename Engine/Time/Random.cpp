#include "Engine/Time/Random.h"

namespace Engine {

void Random::InitState(uint64_t seed) {
    seed_ = seed;
    generator_.seed(seed);
}

float Random::value() {
    // 24 bits of the draw over 2^24 - 1 reaches both 0 and 1 exactly.
    uint64_t bits = generator_() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(generator_);
}

}  // namespace Engine
