/*
 * Holds a sound as interleaved 16-bit samples, filled either at once by FromSamples or from the
 * file on first use. The length, rate, channel, frame and sample getters all go through
 * LoadAudioData, which is why the cached members are mutable. `loaded_` means that loading was
 * attempted, not that it succeeded; empty samples mark a clip without sound.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFileReader.h"
#include "engine/audio/AudioSettings.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

void AudioClip::Register(TypeRegistry& r) {
    r.Asset<AudioClip>("AudioClip").Field("file", &AudioClip::file);
}

std::unique_ptr<AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& samples,
                                                  int channels, int sampleRate) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(std::move(name));
    // Set before the arguments are checked, so even a refused clip never goes looking for a file.
    clip->loaded_ = true;
    if (channels < 1 || sampleRate < 1) {
        Log::Error("AudioClip \"" + clip->name() + "\": made with " + std::to_string(channels) +
                   " channels at " + std::to_string(sampleRate) + " Hz; it stays empty");
        return clip;
    }
    clip->channels_ = channels;
    clip->sampleRate_ = sampleRate;
    // Drops an incomplete last frame: 7 samples in 2 channels keep 7 / 2 * 2 = 6.
    const size_t whole = samples.size() / static_cast<size_t>(channels) * static_cast<size_t>(channels);
    clip->samples_.resize(whole);
    for (size_t i = 0; i < whole; ++i) {
        // NaN becomes silence, since clamp would let it through to lround. A sample of 0.5 is
        // stored as 16384 and -1 as -32767.
        const float s = std::isnan(samples[i]) ? 0.0f : std::clamp(samples[i], -1.0f, 1.0f);
        clip->samples_[i] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return clip;
}

bool AudioClip::LoadAudioData() const {
    if (loaded_)
        return !samples_.empty();
    // Set before reading, so a failed file is neither tried nor logged again by later getters.
    loaded_ = true;
    if (file.empty())
        return false;
    std::filesystem::path path(file);
    if (path.is_relative()) {
        if (!AudioSettings::ContentFolder().empty())
            path = std::filesystem::path(AudioSettings::ContentFolder()) / path;
        std::error_code ec;
        // The media folder is only a fallback: a file in the content folder wins, and when neither
        // has it the error names the first path. The error_code overload keeps a failing lookup
        // from throwing.
        if (!AudioSettings::MediaFolder().empty() && !std::filesystem::exists(path, ec)) {
            const std::filesystem::path media = std::filesystem::path(AudioSettings::MediaFolder()) / file;
            if (std::filesystem::exists(media, ec))
                path = media;
        }
    }
    AudioFileReader::Sound sound;
    std::string error;
    if (!AudioFileReader::Read(path.string(), sound, error)) {
        Log::Error("AudioClip \"" + Describe() + "\": cannot read \"" + path.string() + "\": " + error);
        return false;
    }
    channels_ = sound.channels;
    sampleRate_ = sound.sampleRate;
    samples_ = std::move(sound.samples);
    return !samples_.empty();
}

float AudioClip::length() const {
    LoadAudioData();
    return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames()) / sampleRate_) : 0.0f;
}

int AudioClip::sampleRate() const {
    LoadAudioData();
    return samples_.empty() ? 0 : sampleRate_;
}

int AudioClip::channels() const {
    LoadAudioData();
    return samples_.empty() ? 0 : channels_;
}

int AudioClip::frames() const {
    LoadAudioData();
    // The channel count is still 0 when nothing was loaded, so it is tested before dividing.
    return channels_ > 0 ? static_cast<int>(samples_.size() / static_cast<size_t>(channels_)) : 0;
}

const std::vector<int16_t>& AudioClip::samples() const {
    LoadAudioData();
    return samples_;
}

std::string AudioClip::Describe() const {
    if (!key().empty())
        return key();
    if (!name().empty())
        return name();
    return file;
}

} // namespace engine
