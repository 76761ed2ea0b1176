#pragma once
// Process-wide audio settings, read by each engine's audio system: whether the silent device is forced
// and the folders that clip files are looked up in: the content folder, then the media folder (the
// sounds made at build time). Main thread only.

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

    /// The second folder a relative clip file is looked up in, when it is not in the content folder;
    /// empty for none.
    static void SetMediaFolder(std::string folder);
    static const std::string& MediaFolder();
};

} // namespace engine
