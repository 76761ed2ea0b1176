#pragma once
// Reads a sound file into 16-bit interleaved samples: WAV (PCM, 8 or 16 bits, any channel count) and
// Ogg Vorbis, told apart by their first bytes. Main thread or any one thread at a time.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioFileReader {
public:
    struct Sound {
        /// Interleaved samples, frame after frame.
        std::vector<int16_t> samples;
        /// Channels per frame (1 or more).
        int channels = 0;
        /// Frames per second.
        int sampleRate = 0;
    };

    /// Reads the file at `path`; false with `error` set when it is missing or unreadable.
    static bool Read(const std::string& path, Sound& out, std::string& error);
    /// Reads WAV bytes; false with `error` set when they are not PCM WAV of 8 or 16 bits.
    static bool ReadWav(const std::vector<uint8_t>& bytes, Sound& out, std::string& error);
    /// Reads Ogg Vorbis bytes; false with `error` set when they cannot be decoded.
    static bool ReadOggVorbis(const std::vector<uint8_t>& bytes, Sound& out, std::string& error);
};

} // namespace engine
