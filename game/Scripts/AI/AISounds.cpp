/*
 * Runs the creature's voice as a chain of delayed calls, with the pending one held in next_.
 * Awaken leads to StartLoop, which waits and leads to PlayRepeated, which leads back to StartLoop.
 * Killing next_ is therefore enough to stop the chain. Hit sounds stand outside it and need just
 * the audio source that Awaken adds.
 */
#include "game/Scripts/AI/AISounds.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace {

/// The silence between the end of one sound and the next pick of the loop.
constexpr float kLoopWait = 1.0f;

engine::Random& Dice() {
    return engine::Engine::Current().Service<engine::Random>();
}

} // namespace

void AISounds::Register(engine::TypeRegistry& r) {
    r.Component<AISounds>("AISounds")
        .Field("volume", &AISounds::volume)
        .Field("spatialBlend", &AISounds::spatialBlend)
        .Field("repeatedSounds", &AISounds::repeatedSounds)
        .Field("awakeSound", &AISounds::awakeSound)
        .Field("hitSounds", &AISounds::hitSounds)
        .Field("pitchShiftAmount", &AISounds::pitchShiftAmount)
        .Field("pauseBetweenSoundsMin", &AISounds::pauseBetweenSoundsMin)
        .Field("pauseBetweenSoundsMax", &AISounds::pauseBetweenSoundsMax)
        .Method("Awaken", &AISounds::Awaken)
        .Method("PlayHitSound", &AISounds::PlayHitSound);
}

void AISounds::Awaken() {
    // The source is added once and kept, so a later Awaken reuses it with the volume and blend it
    // was given the first time.
    if (!audioSource_) {
        engine::AudioSource* source = gameObject().AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->SetVolume(volume);
        source->spatialBlend = spatialBlend;
        audioSource_ = source;
    }
    next_.Kill(); // a second Awaken starts the voice over instead of running two loops
    float wait = 0;
    if (awakeSound) {
        // An earlier run of the loop may have left the pitch shifted.
        audioSource_->SetPitch(1);
        PlayClip(awakeSound.Get());
        wait = awakeSound->length();
    }
    // With an awake sound of 2 seconds, StartLoop runs at 2 and the first repeated sound plays at
    // 3. Without one the wait is 0, and just the loop's own second remains.
    next_ = engine::Tweens::DelayedCall(wait, [this] { StartLoop(); }).SetTarget(this);
}

void AISounds::StartLoop() {
    // PlayRepeated picks from the list without checking it, so an empty list ends the chain here.
    if (repeatedSounds.empty()) {
        engine::Log::Warning("AISounds on " + gameObject().name() +
                             " has no repeated sounds: its voice ends after the awake sound");
        return;
    }
    next_ = engine::Tweens::DelayedCall(kLoopWait, [this] { PlayRepeated(); }).SetTarget(this);
}

void AISounds::PlayRepeated() {
    engine::Random& dice = Dice();
    // The list's size is passed as the upper bound, so the pick relies on the integer Range
    // leaving that bound out.
    engine::AudioClip* clip =
        repeatedSounds[static_cast<size_t>(dice.Range(0, static_cast<int>(repeatedSounds.size())))].Get();
    audioSource_->SetPitch(dice.Range(1 - pitchShiftAmount, 1 + pitchShiftAmount));
    // A clip of 1.5 seconds and a pause of 3 bring StartLoop back after 4.5 seconds, and the next
    // sound at 5.5. An empty entry plays nothing and waits for the pause alone, so the loop goes
    // on.
    float wait = dice.Range(pauseBetweenSoundsMin, pauseBetweenSoundsMax);
    if (clip) {
        PlayClip(clip);
        wait += clip->length();
    }
    next_ = engine::Tweens::DelayedCall(wait, [this] { StartLoop(); }).SetTarget(this);
}

void AISounds::PlayClip(engine::AudioClip* clip) {
    audioSource_->clip = clip;
    audioSource_->Play();
    lastPlayed_ = clip;
}

void AISounds::PlayHitSound() {
    if (!audioSource_) {
        engine::Log::Error("AISounds on " + gameObject().name() +
                           ": a hit sound before Awaken has no audio source to play on");
        return;
    }
    if (hitSounds.empty()) {
        engine::Log::Warning("AISounds on " + gameObject().name() + " has no hit sounds");
        return;
    }
    const auto pick = static_cast<size_t>(Dice().Range(0, static_cast<int>(hitSounds.size())));
    // A one-shot leaves the source's clip, lastPlayed_ and the pending step as they are, so the
    // loop keeps its timing.
    if (hitSounds[pick])
        audioSource_->PlayOneShot(hitSounds[pick]);
}

void AISounds::OnDisable() {
    // Drops the pending step without stopping the source here. The source is kept for the next
    // Awaken.
    next_.Kill();
}
