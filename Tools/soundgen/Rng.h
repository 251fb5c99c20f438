#pragma once
// A small generator of our own (splitmix64) so that every run of the tool
// produces the same files on every machine: the standard distributions are
// free to differ between library versions.
#include <cstdint>

namespace SoundGen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    // Uniform in [0, count).
    int Index(int count) { return count <= 1 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(count)); }
    bool Chance(double p) { return Uniform() < p; }
    // White noise in [-1, 1).
    double Noise() { return Uniform() * 2.0 - 1.0; }

private:
    uint64_t state_;
};

}  // namespace SoundGen
