#pragma once
// The one global random generator. Seeded from the clock at start-up unless
// the command line gives a seed, so a run can be replayed exactly.
#include <cstdint>
#include <random>

namespace Engine {

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t Seed() { return seed_; }
    // Uniform in [0, 1], both ends included.
    static float value();
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform in [min, max), max excluded; min when the two are equal.
    static int Range(int min, int max);
    static std::mt19937_64& Generator() { return generator_; }

private:
    static inline uint64_t seed_ = 5489u;
    static inline std::mt19937_64 generator_{5489u};
};

}  // namespace Engine
