/*
 * Spawns, moves and retires particles, and keeps a static list of the enabled systems. Play resets
 * the clock and the burst cursor; Update feeds frame time to Simulate, which emits what is due,
 * then ages, moves and erases particles. The transform is read only at birth, so live particles do
 * not follow the object. One cursor walks the bursts in order, so an early burst listed after a
 * later one waits for it.
 */
#include "Engine/Render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Transform.h"
#include "Engine/Time/Time.h"

namespace Engine {

namespace {
std::vector<ParticleSystem*>& Live() {
    static std::vector<ParticleSystem*> list;
    return list;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() { return Live(); }

void ParticleSystem::OnEnable() {
    Live().push_back(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    std::erase(Live(), this);
    // A switched-off effect starts over when it is switched on again.
    particles_.clear();
    playing_ = false;
}

float ParticleSystem::Pick(Vector2 r) {
    std::uniform_real_distribution<float> d(0.0f, 1.0f);
    return r.x + (r.y - r.x) * d(rng_);
}

void ParticleSystem::Play() {
    playing_ = true;
    time_ = 0;
    emitDebt_ = 0;
    nextBurst_ = 0;
    // Bursts at time zero go out at once, so an effect shows the frame it is asked for.
    while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= 0) Emit(bursts[nextBurst_++].count);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    const Vector3 origin = t.position();
    const Quaternion rot = t.rotation();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction inside the cone around local up.
        float cosMax = std::cos(coneAngle * kDeg2Rad);
        // A uniform z spreads directions evenly over the cone's cap. At 25 degrees cosMax is about
        // 0.906, so z falls between 0.906 and 1, and r gives the vector unit length.
        float z = cosMax + (1 - cosMax) * unit(rng_);
        float phi = unit(rng_) * 2 * kPi;
        float r = std::sqrt(std::max(0.0f, 1 - z * z));
        Vector3 dir = rot * Vector3{r * std::cos(phi), z, r * std::sin(phi)};
        Vector3 offset{};
        if (shapeRadius > 0) {
            // The square root evens out the density over the disc; a plain uniform distance would
            // crowd particles at the centre.
            float a = unit(rng_) * 2 * kPi, d = std::sqrt(unit(rng_)) * shapeRadius;
            offset = rot * Vector3{std::cos(a) * d, 0, std::sin(a) * d};
        }
        Particle p;
        p.position = origin + offset;
        p.velocity = dir * Pick(startSpeed);
        p.lifetime = std::max(0.01f, Pick(startLifetime));
        p.size = Pick(startSize);
        // The index is capped because rounding can bring the random product up to the size itself.
        p.color = startColors.empty() ? Color::white()
                                      : startColors[std::min(startColors.size() - 1,
                                                             static_cast<size_t>(unit(rng_) * startColors.size()))];
        p.spin = unit(rng_) * 360.0f;
        p.spinSpeed = (unit(rng_) - 0.5f) * 720.0f;
        particles_.push_back(p);
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    if (playing_) {
        time_ += dt;
        while (nextBurst_ < bursts.size() && bursts[nextBurst_].time <= time_) Emit(bursts[nextBurst_++].count);
        if (rateOverTime > 0) {
            // The fraction left over is carried to later steps. At 20 a second and a dt of 0.016
            // the debt grows by 0.32, so the fourth step reaches 1.28, emits one and keeps 0.28.
            emitDebt_ += rateOverTime * dt;
            int n = static_cast<int>(emitDebt_);
            emitDebt_ -= static_cast<float>(n);
            Emit(n);
        }
        if (time_ >= duration) {
            if (looping) {
                // The overshoot is kept so loops do not drift: with a duration of 1, a time of
                // 1.05 becomes 0.05. The floor on the divisor covers a zero duration.
                time_ = std::fmod(time_, std::max(duration, 1e-3f));
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
    // Stops at zero, so a long step with strong drag halts a particle instead of reversing it.
    const float keep = std::max(0.0f, 1.0f - drag * dt);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.spin += p.spinSpeed * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Update() { Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace Engine
