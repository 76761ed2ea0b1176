#pragma once
// The audio settings of the current engine, read by its audio system: whether the silent device is
// forced and the folders that clip files are looked up in: the content folder, then the media folder
// (the sounds made at build time). They belong to the engine: a new engine starts with the device not
// forced silent and no folders; with no engine the queries read those defaults and the setters need
// one. Main thread only.

#include <string>

namespace engine {

class AudioSettings {
public:
    /// Forces the silent device (tests, the headless runner). Set before the engine's first audio use;
    /// set later, it switches the engine to the silent device at its next frame.
    static void SetSilent(bool silent);
    /// True when SetSilent(true) was called on the current engine or GRIMSHOLT_AUDIO is "silent".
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
