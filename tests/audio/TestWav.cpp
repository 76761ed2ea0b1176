/*
 * Builds a WAV file in memory for the audio tests and writes it in one go. The samples come first
 * and the outer header last, because a size field stands before the bytes it counts.
 */
#include "tests/audio/TestWav.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace audio_test {
namespace {

// Low byte first on any machine, as WAV requires: 0x1234 is written as 34 12.
void Put16(std::string& out, uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

} // namespace

void WriteWav(const std::string& path, int channels, int rate, int bits, int frames, int format) {
    std::string data;
    const int count = frames * channels;
    for (int i = 0; i < count; ++i) {
        // Sample 100 is 300, which fits in 16 bits but becomes 44 in 8.
        if (bits == 8)
            data += static_cast<char>((i * 3) & 0xFF);
        else
            Put16(data, static_cast<uint32_t>(i * 3) & 0xFFFF);
    }
    std::string body = "WAVE";
    body += "LIST";
    // The size says 3 although four bytes follow: a chunk is padded to an even length and the
    // padding is not counted.
    Put32(body, 3);
    body += std::string("abc") + '\0';
    body += "fmt ";
    Put32(body, 16);
    Put16(body, static_cast<uint32_t>(format));
    Put16(body, static_cast<uint32_t>(channels));
    Put32(body, static_cast<uint32_t>(rate));
    Put32(body, static_cast<uint32_t>(rate * channels * bits / 8));
    Put16(body, static_cast<uint32_t>(channels * bits / 8));
    Put16(body, static_cast<uint32_t>(bits));
    body += "data";
    Put32(body, static_cast<uint32_t>(data.size()));
    body += data;
    std::string file = "RIFF";
    Put32(file, static_cast<uint32_t>(body.size()));
    file += body;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << file;
}

} // namespace audio_test
