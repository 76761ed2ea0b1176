/*
 * Works out per-user folder paths and creates folders on request. The three folder queries differ
 * only in the arguments they give Resolve, which tries the engine's override, then an application
 * variable if there is one, then the XDG base with the application folder added. The file paths
 * are built on those queries, so an override or a changed variable moves them too. Nothing is
 * cached between calls.
 */
#include "engine/device/AppPaths.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace engine {
namespace {

constexpr const char* kAppFolder = "grimsholt";

/// The folders the setters chose for one engine; empty where the environment decides.
struct PathOverrides {
    std::string data;
    std::string cache;
    std::string state;
};

// The member pointer picks which of the three overrides is read. An empty result means "not
// overridden", which is also what a missing engine gives.
std::string Override(std::string PathOverrides::*field) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Service<PathOverrides>().*field : std::string();
}

void SetOverride(std::string PathOverrides::*field, const std::string& path) {
    Engine::Current().Service<PathOverrides>().*field = path;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string HomeDir() {
    std::string home = Environment("HOME");
    if (!home.empty() && home.front() == '/')
        return home;
    // Without a usable $HOME (services, stripped environments) the account's entry still names one.
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return value of 0 with `found` left null, so both are
    // tested. The directory text lies in `buffer`, and returning it as a string copies it before
    // the buffer goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/')
        return found->pw_dir;
    return std::filesystem::temp_directory_path().string();
}

/// The XDG base folder named by `variable` when it is absolute, else the home-relative default.
std::filesystem::path XdgBase(const char* variable, const char* homeRelativeDefault) {
    std::string value = Environment(variable);
    if (!value.empty() && value.front() == '/')
        return value;
    return std::filesystem::path(HomeDir()) / homeRelativeDefault;
}

std::string Resolve(std::string PathOverrides::*field, const char* appVariable, const char* xdgVariable,
                    const char* homeRelativeDefault) {
    std::string path = Override(field);
    if (!path.empty())
        return path;
    // Null for the state folder, which has no variable of its own. A value found here is taken as
    // it stands, even a relative one, unlike the XDG values.
    if (appVariable) {
        path = Environment(appVariable);
        if (!path.empty())
            return path;
    }
    return (XdgBase(xdgVariable, homeRelativeDefault) / kAppFolder).string();
}

} // namespace

std::string AppPaths::DataDir() {
    return Resolve(&PathOverrides::data, "GRIMSHOLT_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::string AppPaths::CacheDir() {
    return Resolve(&PathOverrides::cache, "GRIMSHOLT_CACHE_DIR", "XDG_CACHE_HOME", ".cache");
}

std::string AppPaths::StateDir() {
    return Resolve(&PathOverrides::state, nullptr, "XDG_STATE_HOME", ".local/state");
}

std::string AppPaths::SettingsFile() {
    return (std::filesystem::path(DataDir()) / "settings.db").string();
}

std::string AppPaths::LogFile() {
    return (std::filesystem::path(StateDir()) / "grimsholt.log").string();
}

std::string AppPaths::PersistentDataPath() {
    return DataDir();
}

void AppPaths::SetDataDir(const std::string& path) {
    SetOverride(&PathOverrides::data, path);
}
void AppPaths::SetCacheDir(const std::string& path) {
    SetOverride(&PathOverrides::cache, path);
}
void AppPaths::SetStateDir(const std::string& path) {
    SetOverride(&PathOverrides::state, path);
}

bool AppPaths::EnsureDir(const std::string& path) {
    if (path.empty()) {
        Log::Warning("Cannot create a folder with an empty path");
        return false;
    }
    // Walks down from the root with mkdir rather than std::filesystem::create_directories, which
    // cannot give new folders a mode of their own.
    std::filesystem::path current;
    // Normalizing first keeps ".." from creating folders that are then left again: "/a/b/../c/"
    // gives "/", "a", "c" and an empty last part, so just /a and /a/c are made.
    for (const auto& part : std::filesystem::path(path).lexically_normal()) {
        current /= part;
        if (part.empty() || part == current.root_path())
            continue;
        // EEXIST also comes back when the name belongs to a plain file; the stat after the loop
        // catches that for the last part, and the next mkdir fails for an earlier one.
        if (::mkdir(current.c_str(), 0700) == 0 || errno == EEXIST)
            continue;
        Log::Warning("Cannot create the folder " + current.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        Log::Warning("Cannot use " + path + " as a folder: it is not one");
        return false;
    }
    return true;
}

} // namespace engine
