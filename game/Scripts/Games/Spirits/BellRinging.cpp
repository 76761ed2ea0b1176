/*
 * Plays one of two bell clips through a single audio source and raises an event at each ring; the
 * source holds one clip, so a new ring replaces the previous one.
 */
#include "game/Scripts/Games/Spirits/BellRinging.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/TypeRegistry.h"

namespace Tovik::Games {

void BellRinging::Register(engine::TypeRegistry& r) {
    r.Component<BellRinging>("BellRinging")
        .Field("ringing4Seconds", &BellRinging::ringing4Seconds)
        .Field("ringing10Seconds", &BellRinging::ringing10Seconds)
        .Field("audioSource", &BellRinging::audioSource)
        .Field("onBellsRing", &BellRinging::onBellsRing)
        .Method("RingBell4Seconds", &BellRinging::RingBell4Seconds)
        .Method("RingBell10Seconds", &BellRinging::RingBell10Seconds)
        .Method("StopAudio", &BellRinging::StopAudio);
}

void BellRinging::RingBell4Seconds() {
    Ring(ringing4Seconds);
}

void BellRinging::RingBell10Seconds() {
    Ring(ringing10Seconds);
}

void BellRinging::Ring(const engine::Ref<engine::AudioClip>& ringing) {
    if (audioSource) {
        audioSource->clip = ringing;
        // Looping is switched off at each ring, whatever the source was set to, so the clip ends
        // by itself.
        audioSource->loop = false;
        audioSource->Play();
    }
    onBellsRing.Invoke();
}

void BellRinging::StopAudio() {
    if (audioSource)
        audioSource->Stop();
}

// The source may sit on another object, so disabling this component would not by itself silence
// it.
void BellRinging::OnDisable() {
    StopAudio();
}

} // namespace Tovik::Games
