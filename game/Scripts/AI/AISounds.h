#pragma once
// A creature's voice: Awaken plays its awake sound once, then, one second after that sound ends, a loop
// of its repeated sounds: one picked at random, its pitch shifted a little at random, then a pause of
// pauseBetweenSoundsMin..pauseBetweenSoundsMax seconds after it ends, then a second's wait before the
// next. Every wait is a delayed call on unscaled time bound to this component: it ends unrun when the
// component goes, and disabling the component ends the loop (the next Awaken starts it again).
//
// The audio source is added to the object by the first Awaken (volume `volume`, spatial blend
// `spatialBlend`, not playing by itself) and plays one clip at a time: the awake sound, then each
// repeated one in turn. With no repeated sounds the voice ends after its awake sound, with a warning.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

#include <vector>

class AISounds : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Loudness of the added source, 0..1.
    float volume = 0.3f;
    /// 0 heard flat at the listener, 1 placed at the creature.
    float spatialBlend = 1;
    /// The loop picks from these uniformly; at least one is needed for the loop to run.
    std::vector<engine::Ref<engine::AudioClip>> repeatedSounds;
    /// Played once by Awaken; without one the loop starts at once.
    engine::Ref<engine::AudioClip> awakeSound;
    /// PlayHitSound picks from these.
    std::vector<engine::Ref<engine::AudioClip>> hitSounds;
    /// Each repeated sound plays at a pitch drawn from 1 - pitchShiftAmount..1 + pitchShiftAmount.
    float pitchShiftAmount = 0;
    /// Seconds of silence after a repeated sound (unscaled), drawn from this range.
    float pauseBetweenSoundsMin = 2;
    float pauseBetweenSoundsMax = 4;

    /// Added by the first Awaken; null before.
    engine::AudioSource* audioSource() const { return audioSource_.Get(); }
    /// The clip the voice played last (the awake sound, then each repeated one); null before Awaken.
    engine::AudioClip* lastPlayed() const { return lastPlayed_.Get(); }

    /// Starts the voice: the awake sound now, the loop after it. Called again, it starts over.
    void Awaken();
    /// Plays one of hitSounds, picked at random, over the voice. Needs Awaken first: before it, an
    /// error in the log and nothing played.
    void PlayHitSound();

    void OnDisable() override;

private:
    void PlayClip(engine::AudioClip* clip);
    void StartLoop();
    void PlayRepeated();

    engine::Ref<engine::AudioSource> audioSource_;
    engine::Ref<engine::AudioClip> lastPlayed_;
    engine::Tween next_; // the one pending step of the voice
};
