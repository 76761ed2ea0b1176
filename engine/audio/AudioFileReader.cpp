/*
 * Turns a sound file into interleaved 16-bit samples with a channel count and a rate. Read loads
 * the whole file into memory and picks a decoder by its first four bytes, so the file extension
 * plays no part. Both decoders check their input before they write to `out`; on failure they
 * return false with the reason in `error` and leave `out` as it was.
 */
#include "engine/audio/AudioFileReader.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>

// The Ogg Vorbis decoder is compiled into this file only; its warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmisleading-indentation"
#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb/stb_vorbis.h> // the whole decoder: its implementation is in the header
#undef L
#undef C
#undef R
#pragma GCC diagnostic pop

namespace engine {
namespace {

uint32_t U32(const uint8_t* p) {
    // Assembles the value byte by byte, lowest first, so it works on any host byte order and at
    // unaligned addresses. Each byte is widened before the shift, which keeps the top one out of
    // the sign bit of an int.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t U16(const uint8_t* p) {
    // The bytes 0x44 0xAC give 0xAC44, which is 44100.
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

} // namespace

bool AudioFileReader::Read(const std::string& path, Sound& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "the file cannot be opened";
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "the file cannot be read";
        return false;
    }
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        return ReadOggVorbis(bytes, out, error);
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0)
        return ReadWav(bytes, out, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

// Walks the chunks after the 12-byte header, skips those it does not know and returns at the first
// data chunk. The format chunk has to come earlier, because it says how the data is laid out.
bool AudioFileReader::ReadWav(const std::vector<uint8_t>& bytes, Sound& out, std::string& error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF WAVE file";
        return false;
    }
    int format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    // A chunk header takes 8 bytes; fewer bytes left over end the walk.
    while (pos + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + pos;
        const size_t declared = U32(chunk + 4);
        const size_t available = bytes.size() - pos - 8;
        // Limiting the size to the bytes present keeps all later reads of the body inside the
        // buffer.
        const size_t size = declared < available ? declared : available; // a short last chunk is read as is
        const uint8_t* body = chunk + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) {
                error = "the format chunk is too short";
                return false;
            }
            format = U16(body);
            channels = U16(body + 2);
            rate = U32(body + 4);
            bits = U16(body + 14);
            // The sub-format sits at offset 24 of the body, so 26 bytes are needed to read it. In
            // a shorter chunk the format stays 0xFFFE and is refused at the data chunk.
            if (format == 0xFFFE && size >= 26) // extensible: the sub-format's first two bytes say PCM
                format = U16(body + 24);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            if (format != 1 || (bits != 8 && bits != 16)) {
                error = "unsupported WAV encoding (format " + std::to_string(format) + ", " +
                        std::to_string(bits) + " bits); only PCM of 8 or 16 bits is read";
                return false;
            }
            // The rate is stored as an int, so a larger value is refused rather than turned
            // negative. These checks also keep the frame size below from being zero.
            if (channels < 1 || rate == 0 || rate > static_cast<uint32_t>(std::numeric_limits<int>::max())) {
                error = "the format chunk names no channels or no sample rate";
                return false;
            }
            const size_t frameBytes = static_cast<size_t>(channels) * static_cast<size_t>(bits / 8);
            // Rounds down to whole frames: 10 bytes of 16-bit stereo, at 4 bytes a frame, give 2
            // frames and 4 samples.
            const size_t frames = size / frameBytes;
            out.channels = channels;
            out.sampleRate = static_cast<int>(rate);
            out.samples.resize(frames * static_cast<size_t>(channels));
            // 8-bit WAV samples are unsigned with silence at 128, so 128 becomes 0, 0 becomes
            // -32768 and 255 becomes 32512. 16-bit samples are already signed and only need their
            // bytes joined.
            for (size_t i = 0; i < out.samples.size(); ++i)
                out.samples[i] = bits == 8 ? static_cast<int16_t>((int(body[i]) - 128) * 256)
                                           : static_cast<int16_t>(U16(body + 2 * i));
            return true;
        }
        // Chunks are padded to an even length, and the pad byte is not part of the declared size:
        // a body of 5 bytes advances by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    error = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

bool AudioFileReader::ReadOggVorbis(const std::vector<uint8_t>& bytes, Sound& out, std::string& error) {
    // The decoder takes the length as an int, so a larger size would not survive the cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        error = "the file is too large";
        return false;
    }
    int channels = 0, rate = 0;
    short* decoded = nullptr;
    // The decoder allocates `decoded` with malloc and leaves it to the caller, so both ways out
    // below free it. The result is a frame count per channel, negative on failure.
    const int frames =
        stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &decoded);
    if (frames < 0 || !decoded || channels < 1 || rate <= 0) {
        // Freeing null does nothing, so this also serves when no buffer was made.
        std::free(decoded);
        error = "the Ogg Vorbis data cannot be decoded";
        return false;
    }
    out.channels = channels;
    out.sampleRate = rate;
    // The buffer holds frames times channels samples; they are copied so that it can be freed.
    out.samples.assign(decoded, decoded + static_cast<size_t>(frames) * static_cast<size_t>(channels));
    std::free(decoded);
    return true;
}

} // namespace engine
