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
    /// Opens the default output; null with `error` set when there is none. Writes nothing to standard
    /// error itself: the sound libraries' own lines are kept off it (QuietLibraryLogs), so that the
    /// caller's one line says what happened.
    static std::unique_ptr<OpenAlAudioDevice> Open(std::string& error);
    /// Keeps OpenAL Soft's log ("AL lib: (EE) ...") and alsa-lib's error lines ("ALSA lib ... Unknown
    /// PCM default") off standard error, unless ALSOFT_LOGLEVEL is set to a level (then both are written as
    /// the libraries would). Process-wide and done once; Open does it, and a program may do it earlier,
    /// before it starts other threads, since it sets an environment variable.
    static void QuietLibraryLogs();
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
