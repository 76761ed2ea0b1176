#pragma once
// The beam's sounds, on the beam object with its three audio sources. When the object becomes active:
// every source at `volume`, all three stopped, then the start sound and the loop played, the end sound
// kept stopped. When it becomes inactive: the start sound stopped, and the loop's fade-out (to volume 0
// in 0.3 s of unscaled time, from where it had got to) and the end sound are heard from "BeamTail", a
// short-lived object this component leaves where the beam was, under the beam's parent. Sources on an
// inactive object cannot sound, so the tail carries them; it copies the sources' clips, volume and
// spatial blend, and is destroyed with the end sound's last sample (or with the beam's scene).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
class TypeRegistry;
} // namespace engine

namespace Tovik::Beam {

class BeamAudio : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Seconds the loop takes to fade out when the beam goes off.
    static constexpr float kLoopFade = 0.3f;

    engine::Ref<engine::AudioSource> startAudio;
    engine::Ref<engine::AudioSource> loopAudio;
    engine::Ref<engine::AudioSource> endAudio;
    /// Loudness of all three, 0..1.
    float volume = 0.35f;

    /// The tail left by the last switch-off; null once it is gone.
    engine::GameObject* tail() const { return tail_.Get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::GameObject> tail_;
};

} // namespace Tovik::Beam
