#pragma once
// Plays clips from an object: one main clip (Play, Stop, Pause, UnPause, looped or not) and any
// number of one-shots alongside it (PlayOneShot), all sharing the source's volume, pitch, mute and
// place.
//
// Time: playback advances once per frame, in the audio system's Render-phase hook, by the unscaled
// frame time times the pitch, whatever the device, so a headless run repeats exactly. A clip started
// during a frame has advanced by that frame's time at its end. A non-looping main clip stops when its
// time reaches the clip's length (time() is then 0); a looping one wraps around. A one-shot ends when
// its own time reaches its clip's length; one-shots never loop.
//
// isPlaying() is true while the main clip plays or any one-shot still sounds, and false while paused.
// Stop and Pause act on the main clip and the one-shots alike; a one-shot started while paused waits
// for UnPause.
//
// Enabling: with playOnAwake set and a clip, the main clip starts each time the source becomes enabled
// on an active object (OnEnable). OnDisable (the source disabled, its object deactivated or destroyed)
// stops everything, so a source on an inactive object is silent and keeps no position; Play and
// PlayOneShot on such a source do nothing but log a warning.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Behaviour.h"

#include <vector>

namespace engine {

class AudioListener;
class TypeRegistry;

class AudioSource : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The main clip, played by Play and playOnAwake.
    Ref<AudioClip> clip;
    /// Plays the main clip whenever the source becomes enabled on an active object.
    bool playOnAwake = true;
    /// The main clip starts over when it reaches its end.
    bool loop = false;
    /// 0 plays as a 2D sound (heard at the listener), 1 as a 3D sound placed at the object; values
    /// between move the sound from the listener towards the object. Read clamped to 0..1.
    float spatialBlend = 1;
    /// Silences the source; its time still advances.
    bool mute = false;

    /// Loudness 0..1; values outside are clamped.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    /// Playback speed 0..3 (1 is normal, 0 holds time still); values outside are clamped.
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);

    /// Starts the main clip from its beginning (again, when it plays).
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Holds the main clip and the one-shots where they are.
    void Pause();
    /// Lets them go on.
    void UnPause();
    /// Plays `oneShot` once alongside whatever plays, at volume × `volumeScale` (0..1, clamped).
    void PlayOneShot(Ref<AudioClip> oneShot, float volumeScale = 1);

    /// True while the main clip plays or a one-shot sounds, and not paused.
    bool isPlaying() const;
    /// True while paused with something to go on with.
    bool isPaused() const { return paused_ && (playing_ || !oneShots_.empty()); }
    /// Seconds into the main clip; 0 when it does not play.
    float time() const { return playing_ ? static_cast<float>(time_) : 0.0f; }
    /// Moves the playing main clip to `seconds` (clamped into the clip; the device starts it afresh
    /// there); ignored when it does not play.
    void SetTime(float seconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Advances playback by `unscaledDelta` seconds of frame time (the audio system's hook).
    void Advance(float unscaledDelta);
    /// Appends the voices this source sounds now, placed relative to `listener` (may be null).
    void CollectVoices(const AudioListener* listener, std::vector<AudioDevice::Voice>& out) const;

private:
    struct OneShot {
        Ref<AudioClip> clip;
        uint64_t voice = 0;
        double time = 0;
        float volumeScale = 1;
    };

    bool CanPlay(const char* what) const;
    void StartMain();

    float volume_ = 1;
    float pitch_ = 1;
    Ref<AudioClip> playingClip_;
    uint64_t voice_ = 0;
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

} // namespace engine
