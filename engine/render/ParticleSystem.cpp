#include "engine/render/ParticleSystem.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleSystem::Register(TypeRegistry& r) {
    r.Component<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("emissionEnabled", &ParticleSystem::emissionEnabled)
        .Field("rateOverTime", &ParticleSystem::rateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("shapeSize", &ParticleSystem::shapeSize)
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
    if (!playing_ && particles_.empty())
        random_.Seed(static_cast<uint32_t>(randomSeed));
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    pending_ = 0;
    particles_.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_ || seconds <= 0)
        return;
    for (Particle& p : particles_) {
        p.age += seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emissionEnabled)
        return;
    // A small tolerance so that a rate times a frame time that should be whole (60 a second over 1/60 s)
    // is not lost to rounding.
    pending_ += static_cast<double>(std::max(0.0f, rateOverTime)) * seconds;
    int due = static_cast<int>(std::floor(pending_ + 1e-4));
    pending_ = std::max(0.0, pending_ - due);
    const int count = std::min(due, std::max(0, maxParticles - particleCount()));
    if (count <= 0)
        return;
    const Transform& t = transform();
    const Vector3 velocity = t.forward() * startSpeed;
    for (int i = 0; i < count; ++i) {
        const Vector3 local(random_.Range(-0.5f, 0.5f) * shapeSize.x,
                            random_.Range(-0.5f, 0.5f) * shapeSize.y,
                            random_.Range(-0.5f, 0.5f) * shapeSize.z);
        Particle p;
        p.position = t.TransformPoint(local);
        p.velocity = velocity;
        p.lifetime = startLifetime;
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

} // namespace engine
