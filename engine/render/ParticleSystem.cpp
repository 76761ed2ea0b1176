#include "engine/render/ParticleSystem.h"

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
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("SetEmissionEnabled", &ParticleSystem::SetEmissionEnabled);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play() {
    playing_ = true;
}

void ParticleSystem::Stop() {
    playing_ = false;
    pending_ = 0;
    ages_.clear();
}

void ParticleSystem::Simulate(float seconds) {
    if (!playing_ || seconds <= 0)
        return;
    for (float& age : ages_)
        age += seconds;
    std::erase_if(ages_, [&](float age) { return age >= startLifetime; });
    if (!emissionEnabled)
        return;
    // A small tolerance so that a rate times a frame time that should be whole (60 a second over 1/60 s)
    // is not lost to rounding.
    pending_ += static_cast<double>(std::max(0.0f, rateOverTime)) * seconds;
    int due = static_cast<int>(std::floor(pending_ + 1e-4));
    pending_ = std::max(0.0, pending_ - due);
    int room = std::max(0, maxParticles - particleCount());
    ages_.insert(ages_.end(), static_cast<size_t>(std::min(due, room)), 0.0f);
}

} // namespace engine
