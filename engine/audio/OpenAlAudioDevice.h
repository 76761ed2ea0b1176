#pragma once
// The sound device through OpenAL Soft: one OpenAL buffer per clip (made on first play, freed once the
// clip is gone and no voice uses it), one OpenAL source per voice. Voices are placed relative to a
// listener that OpenAL keeps at the origin. OpenAL spatialises mono clips only; stereo clips play
// unplaced, and clips of more than two channels are mixed down to mono. Main thread only.

#include "engine/audio/AudioDevice.h"

#include <memory>

namespace engine {

class OpenAlAudioDevice : public AudioDevice {
public:
    /// Opens the default output; null with `error` set when there is none.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& error);
    ~OpenAlAudioDevice() override;

    std::string Name() const override;
    bool IsSilent() const override { return false; }
    bool Update(const std::vector<Voice>& voices, bool heard) override;

private:
    struct State;
    explicit OpenAlAudioDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

} // namespace engine
