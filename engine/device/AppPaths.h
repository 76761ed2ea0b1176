#pragma once
// The per-user folders the game keeps its files in, after the XDG base directories, each with the
// application folder "grimsholt" inside:
//   data  = $XDG_DATA_HOME  (else ~/.local/share) + /grimsholt
//   cache = $XDG_CACHE_HOME (else ~/.cache)       + /grimsholt
//   state = $XDG_STATE_HOME (else ~/.local/state) + /grimsholt
// An XDG value that is empty or relative is ignored, as the XDG rules ask. GRIMSHOLT_DATA_DIR and
// GRIMSHOLT_CACHE_DIR replace the data and cache folders whole (no "grimsholt" is added), and the
// setters (command-line switches, tests) win over everything. The environment is read on every call,
// so a change to it shows at once; the folders are not created until EnsureDir is asked to.
// The setters' folders belong to the current engine: a new engine, and any query made with no engine,
// follows the environment alone; the setters need an engine. Main thread only.

#include <string>

namespace engine {

/// The per-user folders of the game.
class AppPaths {
public:
    /// The folder of the game's own data: the settings store and the save folder.
    static std::string DataDir();
    /// The folder of files that may be deleted at any time and rebuilt (downloaded tiles and the like).
    static std::string CacheDir();
    /// The folder of state that should outlive a run but is not worth backing up (the log).
    static std::string StateDir();

    /// DataDir()/settings.db, the settings store's database.
    static std::string SettingsFile();
    /// StateDir()/grimsholt.log, the log file.
    static std::string LogFile();
    /// The per-app data folder the game writes its save folder into; the same as DataDir().
    static std::string PersistentDataPath();

    /// Replaces the data folder whatever the environment says; an empty path clears the override.
    static void SetDataDir(const std::string& path);
    /// Replaces the cache folder whatever the environment says; an empty path clears the override.
    static void SetCacheDir(const std::string& path);
    /// Replaces the state folder whatever the environment says; an empty path clears the override.
    static void SetStateDir(const std::string& path);

    /// Creates the folder `path` with its missing parents, new folders with mode 0700 (the folders
    /// hold the player's own data). True when the folder exists afterwards; false, with a warning in
    /// the log, when it cannot be created or the path names something that is not a folder.
    static bool EnsureDir(const std::string& path);
};

} // namespace engine
