/*
 * Plays, pauses and stops one audio source and fades its volume with a tween. OnEnable reads the
 * source and its volume, and the fades run between that volume and 0, so it has to run before
 * them. Both fades share one tween handle and kill its running tween before they start their own.
 */
#include "game/Scripts/Managers/MusicManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

namespace {
constexpr float kFadeSeconds = 1.5f;
}

void MusicManager::Register(engine::TypeRegistry& r) {
    r.Component<MusicManager>("MusicManager")
        .Method("Play", &MusicManager::Play)
        .Method("Pause", &MusicManager::Pause)
        .Method("Stop", &MusicManager::Stop)
        .Method("FadeOut", &MusicManager::FadeOut)
        .Method("FadeIn", &MusicManager::FadeIn);
}

void MusicManager::OnEnable() {
    // A false result ends the setup here, so a copy that is about to be removed reads neither
    // source nor volume.
    if (!Tovik::Utils::ClaimSingleton(instance, this, Tovik::Utils::SingletonLifetime::Run,
                                      Tovik::Utils::SingletonCopy::RemovesObject))
        return;
    audioSource = gameObject().GetComponent<engine::AudioSource>();
    if (audioSource)
        startVolume = audioSource->volume();
}

void MusicManager::Play() {
    audioSource->Play();
}
void MusicManager::Pause() {
    audioSource->Pause();
}
void MusicManager::Stop() {
    audioSource->Stop();
}

void MusicManager::FadeOut() {
    fade_.Kill();
    // The callbacks hold their own reference and test it on every step, so a source destroyed
    // during the fade is skipped.
    engine::Ref<engine::AudioSource> source = audioSource;
    fade_ = engine::Tweens::Value(startVolume, 0, kFadeSeconds,
                                  [source](float v) {
                                      if (source)
                                          source->SetVolume(v);
                                  })
                .SetTarget(this)
                .OnComplete([source] {
                    // Stopping leaves the volume where the fade ended; FadeIn is what raises it
                    // again.
                    if (source)
                        source->Stop();
                });
}

void MusicManager::FadeIn() {
    fade_.Kill();
    engine::Ref<engine::AudioSource> source = audioSource;
    fade_ = engine::Tweens::Value(0, startVolume, kFadeSeconds,
                                  [source](float v) {
                                      if (source)
                                          source->SetVolume(v);
                                  })
                .SetTarget(this)
                .OnStart([source] {
                    // FadeOut may have stopped the source, so playback is started again before the
                    // volume climbs.
                    if (source) {
                        source->Play();
                        source->SetVolume(0);
                    }
                });
}
