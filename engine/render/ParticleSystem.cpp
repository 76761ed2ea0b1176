/*
 * Runs a particle emitter as a small state machine stepped by Simulate. Play arms a burst and
 * seeds the generator; each step then ages and moves the live particles, drops the expired ones
 * and emits the burst and the particles due by rate. Both go through Emit, which applies the
 * particle limit and fixes each particle's world position, velocity and look from the object's
 * pose and the fields at that moment.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void ParticleSystem::Register(TypeRegistry& r) {
    r.Enum<Shape>("ParticleSystem.Shape").Value("Box", Shape::Box).Value("Cone", Shape::Cone);
    r.Component<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("shape", &ParticleSystem::shape)
        .Field("shapeSize", &ParticleSystem::shapeSize)
        .Field("shapeAngle", &ParticleSystem::shapeAngle)
        .Field("shapeRadius", &ParticleSystem::shapeRadius)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("randomSeed", &ParticleSystem::randomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    // Only a fresh start seeds and arms the burst; calling Play on a system already playing, as a
    // repeated OnEnable may, changes nothing.
    if (!playing_ && particles_.empty()) {
        random_.Seed(static_cast<uint32_t>(randomSeed));
        burstDue_ = true;
    }
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    burstDue_ = false;
    pending_ = 0;
    particles_.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_ || seconds <= 0)
        return;
    // Existing particles move before new ones are emitted, so a new particle stays at age 0 on its
    // emission point until the next step.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Cleared before the emission check, so a burst that falls due while emission is off is
    // dropped, not postponed.
    const bool burst = std::exchange(burstDue_, false);
    if (!emissionEnabled)
        return;
    if (burst)
        Emit(burstCount);
    // A small tolerance so that a rate times a frame time that should be whole (60 a second over 1/60 s)
    // is not lost to rounding.
    pending_ += static_cast<double>(std::max(0.0f, rateOverTime)) * seconds;
    // At 25 a second and 0.1 s steps, 2.5 are owed: 2 go now and 0.5 waits, so the next step emits
    // 3. Rounding up by the tolerance can leave a tiny negative rest, which the next line raises
    // to 0.
    int due = static_cast<int>(std::floor(pending_ + 1e-4));
    pending_ = std::max(0.0, pending_ - due);
    Emit(due);
}

void ParticleSystem::Emit(int requested) {
    // Requests beyond the free room are lost, not owed. The inner max covers a maxParticles
    // lowered below the number alive.
    const int count = std::min(requested, std::max(0, maxParticles - particleCount()));
    if (count <= 0)
        return;
    const Transform& t = transform();
    const float spread = std::tan(std::clamp(shapeAngle, 0.0f, 89.0f) * Mathf::Deg2Rad);
    for (int i = 0; i < count; ++i) {
        Vector3 local, direction(0, 0, 1);
        // The square root keeps the density even: half the radius holds a quarter of the area.
        // Direction uses the unit disc point, so the cone still fans out at radius 0.
        if (shape == Shape::Cone) {
            // A uniform point of the unit disc.
            const float r = std::sqrt(random_.Range(0.0f, 1.0f));
            const float a = random_.Range(0.0f, 2 * Mathf::PI);
            const float u = r * std::cos(a), v = r * std::sin(a);
            local = Vector3(u, v, 0) * std::max(0.0f, shapeRadius);
            direction = Vector3(u * spread, v * spread, 1).Normalized();
        } else {
            local =
                Vector3(random_.Range(-0.5f, 0.5f) * shapeSize.x, random_.Range(-0.5f, 0.5f) * shapeSize.y,
                        random_.Range(-0.5f, 0.5f) * shapeSize.z);
        }
        Particle p;
        p.position = t.TransformPoint(local);
        p.previousPosition = p.position;
        p.velocity = t.rotation() * direction * startSpeed;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

} // namespace engine
