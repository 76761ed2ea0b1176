#pragma once
// A bell of the phantom bells: rings for about 4 or 10 seconds when the content asks (a ringer getting
// up), stops when asked (a ringer banished) and whenever the component is disabled.

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class BellRinging : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::AudioClip> ringing4Seconds;
    engine::Ref<engine::AudioClip> ringing10Seconds;
    /// Plays the ringing; without one the bell only raises onBellsRing.
    engine::Ref<engine::AudioSource> audioSource;
    /// Raised each time the bell starts ringing.
    engine::Event<> onBellsRing;

    /// Plays ringing4Seconds once on audioSource (from its start), then raises onBellsRing.
    void RingBell4Seconds();
    /// Plays ringing10Seconds once on audioSource (from its start), then raises onBellsRing.
    void RingBell10Seconds();
    /// Stops audioSource.
    void StopAudio();

    void OnDisable() override;

private:
    void Ring(const engine::Ref<engine::AudioClip>& ringing);
};

} // namespace Tovik::Games
