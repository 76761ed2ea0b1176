#pragma once
// Process-wide audio settings, read by each engine's audio system: whether the silent device is forced
// and the content folder that clip files are relative to. Main thread only.

#include <string>

namespace engine {

class AudioSettings {
public:
    /// Forces the silent device (tests, the headless runner). Set before an engine's first audio use;
    /// set later, it switches that engine to the silent device at its next frame.
    static void SetSilent(bool silent);
    /// True when SetSilent(true) was called or GRIMSHOLT_AUDIO is "silent".
    static bool IsSilent();

    /// The folder clip files are relative to; empty is the working folder.
    static void SetContentFolder(std::string folder);
    static const std::string& ContentFolder();
};

} // namespace engine
