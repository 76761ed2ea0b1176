#pragma once
// The device without sound: for machines without a sound card, headless runs and tests. Playback time
// is kept by the audio system, so everything but the sound behaves as with a real device.

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    std::string Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    bool Update(const std::vector<Voice>& voices, bool heard) override;
};

} // namespace engine
