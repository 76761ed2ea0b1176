#pragma once
// WAV files written by tests.

#include <string>

namespace audio_test {

/// Writes a PCM WAV file (format 1; other format codes for refusal tests) of `frames` frames at `path`,
/// creating its folder; sample i of the data is i * 3, truncated to the sample size. An odd-sized
/// chunk before the format chunk checks that chunk padding is followed.
void WriteWav(const std::string& path, int channels, int rate, int bits, int frames, int format = 1);

} // namespace audio_test
