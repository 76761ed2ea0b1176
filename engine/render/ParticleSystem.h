#pragma once
// A particle emitter: while playing with emission enabled it emits `rateOverTime` particles a second,
// and `burstCount` at once when it starts playing, up to `maxParticles`; particles live
// `startLifetime` seconds, in the system's colour and size of the moment they were emitted, and move
// in world space (moving the emitter leaves its particles behind). The shape says where they start and
// which way they go, both taken from the object's pose at emission:
//   Box   a uniformly random point of a box of `shapeSize` centred on the object; along its forward
//         axis at `startSpeed`
//   Cone  a uniformly random point of a disc of radius `shapeRadius` (0: the object's position) across
//         the forward axis; away along a direction within `shapeAngle` degrees of that axis, the
//         farther out on the disc the wider (a point's direction is its place on the unit disc scaled
//         by the tangent of the angle, plus forward), at `startSpeed`.
// The render backend calls Simulate each frame with the frame's scaled time, then draws the particles
// as camera-facing soft dots. The random points come from a generator seeded with `randomSeed` each
// time the system starts playing, so runs repeat. Playing starts at OnEnable when `playOnAwake` is set.

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Random.h"
#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class TypeRegistry;

class ParticleSystem : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// Where particles start (see the top of this file).
    enum class Shape { Box, Cone };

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
    /// Particles emitted at once when the system starts playing (the first time, or after Stop), with
    /// its first simulation; none when emission is off then.
    int burstCount = 0;
    Shape shape = Shape::Box;
    /// Size of the emitting box in the object's own space (metres).
    Vector3 shapeSize{1, 1, 1};
    /// Half-angle of the cone in degrees (0 to below 90).
    float shapeAngle = 25;
    /// Radius of the cone's base in metres.
    float shapeRadius = 0;
    /// The most particles alive at once.
    int maxParticles = 1000;
    /// Speed of new particles along the object's forward axis (metres a second; negative goes back).
    float startSpeed = 1;
    /// Width and height of new particles (metres).
    float startSize = 0.1f;
    /// Seed of the emission points.
    int randomSeed = 0;

    /// One live particle, in world space.
    struct Particle {
        Vector3 position;
        /// Where collisions last left the particle (its emission point until they run); a module
        /// that collides particles sweeps from here to `position`.
        Vector3 previousPosition;
        Vector3 velocity;
        /// Seconds since emission, below the lifetime it was emitted with.
        float age = 0;
        float lifetime = 1;
        float size = 0.1f;
        Color color;
    };

    /// Starts (or resumes) playing.
    void Play();
    /// Stops playing and removes every particle.
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Turns emission on or off without stopping the system.
    void SetEmissionEnabled(bool enabled) { emissionEnabled = enabled; }
    /// Number of particles alive.
    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// The live particles, oldest first.
    const std::vector<Particle>& particles() const { return particles_; }
    /// The same, for a module that acts on them between simulations (collisions): removing one
    /// kills it.
    std::vector<Particle>& EditParticles() { return particles_; }

    /// Advances the particles by `seconds` (ages and moves them, removes the expired, emits new ones).
    void Simulate(float seconds);

    void OnEnable() override;

private:
    void Emit(int count);

    bool playing_ = false;
    bool burstDue_ = false; // started playing: the burst goes with the next simulation
    double pending_ = 0;    // fractional particles owed to the next frames
    std::vector<Particle> particles_;
    Random random_;
};

} // namespace engine
