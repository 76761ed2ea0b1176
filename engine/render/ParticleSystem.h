#pragma once
// A particle emitter: while playing with emission enabled it emits `rateOverTime` particles a second
// from a box of `shapeSize` centred on the object, up to `maxParticles`; particles live
// `startLifetime` seconds. Only the count is simulated (by Simulate, which the render backend calls
// each frame with the frame's scaled time); drawing them is the backend's business.
// Playing starts at OnEnable when `playOnAwake` is set.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class TypeRegistry;

class ParticleSystem : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// Starts playing when enabled.
    bool playOnAwake = true;
    /// Whether a playing system emits (existing particles live on when it does not).
    bool emissionEnabled = true;
    /// Particles emitted per second while emitting; 0 or more.
    float rateOverTime = 10;
    /// Seconds each particle lives; above 0.
    float startLifetime = 5;
    /// Colour of new particles.
    Color startColor = Color::White();
    /// Size of the emitting box in the object's own space (metres).
    Vector3 shapeSize{1, 1, 1};
    /// The most particles alive at once.
    int maxParticles = 1000;

    /// Starts (or resumes) playing.
    void Play();
    /// Stops playing and removes every particle.
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Turns emission on or off without stopping the system.
    void SetEmissionEnabled(bool enabled) { emissionEnabled = enabled; }
    /// Number of particles alive.
    int particleCount() const { return static_cast<int>(ages_.size()); }

    /// Advances the particles by `seconds` (ages them, removes the expired, emits new ones).
    void Simulate(float seconds);

    void OnEnable() override;

private:
    bool playing_ = false;
    double pending_ = 0; // fractional particles owed to the next frames
    std::vector<float> ages_;
};

} // namespace engine
