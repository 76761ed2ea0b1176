#pragma once
// A sound: a data asset whose samples come from a file beside it (`file`, relative to the content
// folder of AudioSettings; WAV PCM of 8 or 16 bits, or Ogg Vorbis), read once on the first question
// asked of it, or from samples given in code (FromSamples). A file that is missing or unreadable logs
// one error naming the clip and the file and gives a clip of length 0. Main thread only.

#include "engine/core/DataAsset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AudioClip : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// A clip holding `samples` (interleaved, -1..1, clamped), `channels` per frame (1 or more),
    /// `sampleRate` frames per second (above 0). The caller owns it; Refs to it go null with it.
    static std::unique_ptr<AudioClip> FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int sampleRate);

    /// The sound file, relative to the content folder (an absolute path is taken as it is); empty for
    /// a clip made from samples. Read once: changing it after the first read has no effect.
    std::string file;

    /// Duration in seconds; 0 for a clip without samples.
    float length() const;
    /// Frames per second; 0 for a clip without samples.
    int sampleRate() const;
    /// Channels per frame; 0 for a clip without samples.
    int channels() const;
    /// Frames (samples per channel).
    int frames() const;
    /// Interleaved 16-bit samples.
    const std::vector<int16_t>& samples() const;

    /// Reads the file now when it has not been read yet; true when the clip has samples.
    bool LoadAudioData() const;
    /// True once the file has been read (or tried), or for a clip made from samples.
    bool IsLoaded() const { return loaded_; }
    /// The clip as log lines name it: its content key, else its name, else its file.
    std::string Describe() const;

private:
    mutable bool loaded_ = false;
    mutable int channels_ = 0;
    mutable int sampleRate_ = 0;
    mutable std::vector<int16_t> samples_;
};

} // namespace engine
