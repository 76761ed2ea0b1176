/*
 * Keeps the playback state of a source's main clip and one-shots, and turns it into voices for the
 * device. Enabling adds the source to the audio system, which then calls Advance and CollectVoices
 * each frame; disabling stops everything and removes it. Time is counted here, and the device only
 * follows the voices it is given. A voice id stands for one continuous playback, so a restart or a
 * jump takes a new id.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Clamp(float value, float low, float high) {
    // std::clamp would let NaN through, since its comparisons with NaN are false; here NaN becomes
    // the low bound, so a NaN volume is 0.
    return std::isnan(value) ? low : std::clamp(value, low, high);
}

constexpr float kMaxPitch = 3;

} // namespace

void AudioSource::Register(TypeRegistry& r) {
    r.Component<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Field("loop", &AudioSource::loop)
        .Field("volume", &AudioSource::volume_)
        .Field("pitch", &AudioSource::pitch_)
        .Field("spatialBlend", &AudioSource::spatialBlend)
        .Field("mute", &AudioSource::mute)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp(volume, 0, 1);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = Clamp(pitch, 0, kMaxPitch);
}

void AudioSource::Awake() {
    // Content sets the fields directly; bring them into range once.
    SetVolume(volume_);
    SetPitch(pitch_);
}

void AudioSource::OnEnable() {
    // The automatic start skips a missing clip quietly, where Play would log a warning.
    AudioSystem::Current().Add(*this);
    if (playOnAwake && clip)
        StartMain();
}

void AudioSource::OnDisable() {
    // Clears the playback state, so enabling the source again never resumes an old sound.
    Stop();
    AudioSystem::Current().Remove(*this);
}

bool AudioSource::CanPlay(const char* what) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string("AudioSource ") + what + " of " + DescribeObject(this) +
                     ": the source is disabled or its object inactive; nothing plays");
        return false;
    }
    return true;
}

// Needs a non-null clip; both callers check first. Playback holds its own reference in
// playingClip_, so assigning `clip` meanwhile changes only the next start.
void AudioSource::StartMain() {
    playingClip_ = clip;
    playingClip_->LoadAudioData();
    // On a replay the old id drops out of the collected voices and the device ends that sound;
    // keeping the id would let the old sound run on.
    voice_ = AudioSystem::Current().NextVoiceId();
    time_ = 0;
    playing_ = true;
    // The pause is shared, so starting the main clip also releases one-shots that were held.
    paused_ = false;
}

void AudioSource::Play() {
    if (!CanPlay("Play"))
        return;
    if (!clip) {
        Log::Warning("AudioSource Play of " + DescribeObject(this) + ": no clip to play");
        return;
    }
    StartMain();
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    playingClip_ = nullptr;
    oneShots_.clear();
}

void AudioSource::Pause() {
    // Ignored when nothing plays; otherwise a one-shot started later would wait for an UnPause
    // nobody expects.
    if (playing_ || !oneShots_.empty())
        paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(Ref<AudioClip> oneShot, float volumeScale) {
    if (!CanPlay("PlayOneShot"))
        return;
    if (!oneShot) {
        Log::Warning("AudioSource PlayOneShot of " + DescribeObject(this) + ": no clip to play");
        return;
    }
    oneShot->LoadAudioData();
    // The one-shot gets its own voice id and starts at time 0, so the same clip can sound several
    // times at once.
    oneShots_.push_back({oneShot, AudioSystem::Current().NextVoiceId(), 0, Clamp(volumeScale, 0, 1)});
}

bool AudioSource::isPlaying() const {
    return !paused_ && (playing_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    if (!playing_)
        return;
    const AudioClip* c = playingClip_.Get();
    const double length = c ? c->length() : 0.0;
    // A jump to the very end is allowed; the next Advance that is not paused then wraps or stops
    // the clip.
    time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
    voice_ = AudioSystem::Current().NextVoiceId(); // a new voice: the device starts it at the new time
}

void AudioSource::Advance(float unscaledDelta) {
    if (paused_)
        return;
    // A negative frame time counts as 0, so playback never runs backwards. A frame of 0.02 s at
    // pitch 1.5 advances 0.03 s.
    const double step = static_cast<double>(std::max(unscaledDelta, 0.0f)) * pitch_;
    if (playing_) {
        const AudioClip* c = playingClip_.Get();
        const double length = c ? c->length() : 0.0;
        time_ += step;
        if (length > 0 && time_ >= length && loop) {
            // Keeps the overshoot so the loop stays in time: in a 2 s clip, 1.9 + 0.3 gives 2.2
            // and wraps to 0.2. The length check above keeps fmod from dividing by zero.
            time_ = std::fmod(time_, length);
        } else if (time_ >= length) { // the end, or no clip left: the one-shots go on
            playing_ = false;
            time_ = 0;
            playingClip_ = nullptr;
        }
    }
    for (OneShot& s : oneShots_)
        s.time += step;
    // Also drops a one-shot whose clip no longer exists.
    std::erase_if(oneShots_, [](const OneShot& s) {
        const AudioClip* c = s.clip.Get();
        return !c || s.time >= c->length();
    });
}

void AudioSource::CollectVoices(const AudioListener* listener, std::vector<AudioDevice::Voice>& out) const {
    AudioDevice::Voice base;
    base.pitch = pitch_;
    // At pitch 0 the voice stays in the list but is marked paused, so the device holds it in place
    // instead of ending it.
    base.paused = paused_ || pitch_ <= 0;
    if (listener) {
        const Transform& ears = listener->transform();
        const Vector3 offset = transform().position() - ears.position();
        // The offset is turned into the listener's own axes, then scaled by the blend. With an
        // unrotated listener at the origin and the source at (0, 0, 10), a blend of 0.5 places the
        // sound at (0, 0, 5).
        base.position = (Quaternion::Inverse(ears.rotation()) * offset) * Clamp(spatialBlend, 0, 1);
    }
    if (playing_)
        if (const AudioClip* c = playingClip_.Get()) {
            AudioDevice::Voice v = base;
            v.id = voice_;
            v.clip = c;
            v.time = static_cast<float>(time_);
            // A muted voice is still passed on with gain 0; leaving it out would end it on the
            // device.
            v.gain = mute ? 0 : volume_;
            v.loop = loop;
            out.push_back(v);
        }
    for (const OneShot& s : oneShots_)
        if (const AudioClip* c = s.clip.Get()) {
            AudioDevice::Voice v = base;
            v.id = s.voice;
            v.clip = c;
            v.time = static_cast<float>(s.time);
            v.gain = mute ? 0 : volume_ * s.volumeScale;
            out.push_back(v);
        }
}

} // namespace engine
