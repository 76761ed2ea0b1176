#pragma once
// The persistent background-music player: play, pause, stop and 1.5-second fades of the music source
// on its own object. A new fade ends a fade still running, without that fade's completion, so that a
// fade-in right after a fade-out is not stopped by the fade-out finishing later.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
}

class MusicManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    static inline engine::Ref<MusicManager> instance;

    /// The music source on the same object.
    engine::Ref<engine::AudioSource> audioSource;
    /// The source's volume when the component was first enabled; the fade target.
    float startVolume = 1;

    /// The first enabled copy keeps the music for the whole run; a later copy removes its whole object.
    void OnEnable() override;

    void Play();
    void Pause();
    void Stop();
    /// From startVolume to 0 in 1.5 s, then stops the source.
    void FadeOut();
    /// Plays the source from volume 0 up to startVolume in 1.5 s.
    void FadeIn();

private:
    engine::Tween fade_;
};
