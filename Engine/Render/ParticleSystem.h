#pragma once
// Small, cheap particle effects: smoke puffs, confetti, sparkles. Particles
// live in world space, start at the object within `shapeRadius`, fly out in a
// cone around the object's up axis, fall with gravity, slow with drag, and
// change size and colour over their life. Drawn as camera-facing quads:
// soft round puffs or spinning paper squares.
#include <cstdint>
#include <random>
#include <vector>

#include "Engine/Math/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

class ParticleSystem : public Component {
public:
    enum class Look { SoftDisc, Confetti };
    struct Burst {
        float time = 0;
        int count = 10;
    };
    struct Particle {
        Vector3 position, velocity;
        float age = 0, lifetime = 1;
        float size = 0.1f;
        Color color;
        float spin = 0, spinSpeed = 0;
    };

    // Emission.
    float duration = 1.0f;
    bool looping = false;
    bool playOnAwake = false;  // plays each time the object is switched on
    float rateOverTime = 0;  // particles a second while playing
    std::vector<Burst> bursts;
    int maxParticles = 200;
    // Start values, each picked uniformly between its two ends.
    Vector2 startLifetime{0.6f, 1.0f};
    Vector2 startSpeed{1.0f, 2.0f};
    Vector2 startSize{0.1f, 0.2f};
    std::vector<Color> startColors{Color::white()};
    float coneAngle = 25.0f;  // degrees around the object's up axis
    float shapeRadius = 0.0f;
    // Over life.
    float gravity = 0.0f;  // world units per second squared, downward
    float drag = 0.0f;     // fraction of speed lost per second
    float endSize = 1.0f;  // size multiplier at the end of life
    float endAlpha = 0.0f; // alpha multiplier at the end of life
    Look look = Look::SoftDisc;
    bool useUnscaledTime = false;

    void Play();
    // Stops emitting; with `clear` the live particles vanish too.
    void Stop(bool clear = false);
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the effect by `dt` seconds (the frame does this in Update).
    void Simulate(float dt);
    void SetSeed(uint32_t seed) { rng_.seed(seed); }

    static const std::vector<ParticleSystem*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float Pick(Vector2 range);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    size_t nextBurst_ = 0;
    std::minstd_rand rng_{12345};
};

}  // namespace Engine
