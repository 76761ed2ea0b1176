#pragma once
// Where sound goes: one device per engine, chosen by the audio system when it is made. The audio
// system keeps playback time itself; a device only renders what it is told each frame, so a run
// behaves the same (isPlaying, time) whatever the device. Main thread only.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioDevice {
public:
    /// One sound being played: the main clip of an audio source or one of its one-shots.
    struct Voice {
        /// Stable for the voice's life, never reused within an engine.
        uint64_t id = 0;
        /// The clip; valid for this call.
        const AudioClip* clip = nullptr;
        /// Seconds into the clip, where a device starting the voice begins.
        float time = 0;
        /// Loudness 0..1 (volume, volume scale and mute applied).
        float gain = 1;
        /// Playback speed, above 0.
        float pitch = 1;
        bool loop = false;
        /// Held where it is (paused, or a pitch of 0).
        bool paused = false;
        /// Position relative to the listener, in the listener's axes (x right, y up, z forward), in
        /// metres, already scaled by the spatial blend (0 for a 2D sound).
        Vector3 position;
    };

    virtual ~AudioDevice() = default;

    /// "silent", or the name of the sound device.
    virtual std::string Name() const = 0;
    virtual bool IsSilent() const = 0;
    /// Renders this frame's voices: starts new ones, updates those it has, ends those not listed.
    /// `heard` is false when no listener is enabled (nothing is heard). False when the device failed;
    /// the audio system then replaces it with the silent device.
    virtual bool Update(const std::vector<Voice>& voices, bool heard) = 0;
};

} // namespace engine
