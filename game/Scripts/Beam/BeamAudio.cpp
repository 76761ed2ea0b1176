/*
 * Starts the beam's sounds on enabling and hands their ending to a separate object on disabling.
 * OnEnable resets the three sources, then plays start and loop. OnDisable stops the start sound
 * and builds a tail with copies of the loop and end sources; the loop's copy resumes at the
 * original's playback time and is faded by a tween, and the tail's delayed destruction is timed to
 * outlast both.
 */
#include "game/Scripts/Beam/BeamAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace Tovik::Beam {

namespace {
/// A source on `tail` playing `like`'s clip as `like` is set up; null when `like` has no clip.
engine::AudioSource* Copy(engine::GameObject& tail, const engine::AudioSource* like) {
    if (!like || !like->clip)
        return nullptr;
    auto* source = tail.AddComponent<engine::AudioSource>();
    // Leaves the start of playback to the caller, once the settings below have been copied.
    source->playOnAwake = false;
    source->clip = like->clip;
    source->loop = like->loop;
    source->spatialBlend = like->spatialBlend;
    source->SetVolume(like->volume());
    source->SetPitch(like->pitch());
    return source;
}
} // namespace

void BeamAudio::Register(engine::TypeRegistry& r) {
    r.Component<BeamAudio>("BeamAudio")
        .Field("startAudio", &BeamAudio::startAudio)
        .Field("loopAudio", &BeamAudio::loopAudio)
        .Field("endAudio", &BeamAudio::endAudio)
        .Field("volume", &BeamAudio::volume);
}

void BeamAudio::OnEnable() {
    // All three are stopped before two are played, so start and loop begin afresh.
    for (const auto& source : {startAudio, loopAudio, endAudio})
        if (source) {
            source->SetVolume(volume);
            source->Stop();
        }
    if (startAudio)
        startAudio->Play();
    if (loopAudio)
        loopAudio->Play();
}

void BeamAudio::OnDisable() {
    if (startAudio)
        startAudio->Stop();
    engine::Transform* parent = transform().parent();
    if (!parent || gameObject().IsBeingDestroyed() || parent->gameObject().IsBeingDestroyed() ||
        !parent->gameObject().activeInHierarchy())
        return; // the beam goes with its camera or scene: nothing is left to hear it from

    engine::GameObject* tail = engine::GameObject::Create("BeamTail");
    tail->transform().SetParent(parent, false);
    tail->transform().SetLocalPosition(transform().localPosition());
    tail->SetLayer(gameObject().layer());
    tail_ = tail;
    float life = kLoopFade;
    if (engine::AudioSource* loop = Copy(*tail, loopAudio.Get())) {
        const float at = loopAudio->time();
        loop->Play();
        loop->SetTime(at);
        // The lambdas hold a bare pointer to the copied source, so the tween is given that source
        // as its target and must not outlive it.
        engine::Tweens::To([loop] { return loop->volume(); }, [loop](float v) { loop->SetVolume(v); }, 0,
                           kLoopFade)
            .SetUnscaled()
            .SetTarget(loop)
            .OnComplete([loop] { loop->Stop(); });
    }
    if (engine::AudioSource* end = Copy(*tail, endAudio.Get())) {
        // Copy takes over the original's loop flag; an end sound that looped would repeat until
        // the tail is destroyed.
        end->loop = false;
        end->Play();
        // A 2 s end clip puts the destruction at 2.1 s; with no end clip, or one shorter than the
        // fade, it comes at 0.4 s.
        life = std::max(life, end->clip->length());
    }
    engine::Engine::Destroy(tail, life + 0.1f);
}

} // namespace Tovik::Beam
