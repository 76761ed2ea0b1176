/*
 * Checks where the game puts its data, cache and state folders, and how it creates them. A path
 * set on the engine wins, then the game's own variables for data and cache, then absolute XDG
 * folders, then defaults below HOME. The fixture clears these process-wide variables before each
 * test and puts them back afterwards, so results do not depend on the user's own settings.
 */
#include "engine/device/AppPaths.h"

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace engine {
namespace {

// The fixture clears and restores exactly these. A variable that influences the paths but is not
// listed here would leak in from the user's environment.
const char* const kVariables[] = {"HOME",           "XDG_DATA_HOME",      "XDG_CACHE_HOME",
                                  "XDG_STATE_HOME", "GRIMSHOLT_DATA_DIR", "GRIMSHOLT_CACHE_DIR"};

class AppPathsTest : public ::testing::Test {
protected:
    // The value is copied into a string before unsetenv, because the pointer from getenv may not
    // stay valid after it.
    void SetUp() override {
        for (const char* name : kVariables) {
            if (const char* value = std::getenv(name))
                saved_[name] = value;
            ::unsetenv(name);
        }
        engine_ = std::make_unique<Engine>();
    }
    void TearDown() override {
        // A variable that was unset before is removed again rather than set to empty, so whatever
        // a test added does not reach the next one.
        for (const char* name : kVariables) {
            auto found = saved_.find(name);
            if (found != saved_.end())
                ::setenv(name, found->second.c_str(), 1);
            else
                ::unsetenv(name);
        }
        engine_.reset();
    }

    // Holds only the variables that were set at the start, so a missing key means unset, while an
    // empty value means set to empty.
    std::map<std::string, std::string> saved_;
    std::unique_ptr<Engine> engine_;
};

// One row of the table below: a variable not in the map is unset, and the three strings are the
// folders expected from it.
struct EnvironmentCase {
    const char* name;
    std::map<std::string, std::string> environment;
    std::string data;
    std::string cache;
    std::string state;
};

TEST_F(AppPathsTest, FoldersFollowTheEnvironment) {
    const std::map<std::string, std::string> xdg = {{"HOME", "/home/p"},
                                                    {"XDG_DATA_HOME", "/x/data"},
                                                    {"XDG_CACHE_HOME", "/x/cache"},
                                                    {"XDG_STATE_HOME", "/x/state"}};
    // Adds the XDG set to the given variables. Inserting a range keeps keys that are already
    // there, so a value in `extra` would win over one from `xdg`.
    auto with = [&](std::map<std::string, std::string> extra) {
        extra.insert(xdg.begin(), xdg.end());
        return extra;
    };
    // XDG folders and the defaults get "/grimsholt" appended, without doubling a trailing slash.
    // The game's own variables are taken as the complete folder, so "/games/save" stays as it is,
    // and state still comes from XDG in that row.
    const EnvironmentCase cases[] = {
        {"home defaults",
         {{"HOME", "/home/p"}},
         "/home/p/.local/share/grimsholt",
         "/home/p/.cache/grimsholt",
         "/home/p/.local/state/grimsholt"},
        {"absolute XDG folders", xdg, "/x/data/grimsholt", "/x/cache/grimsholt", "/x/state/grimsholt"},
        {"trailing slashes",
         {{"HOME", "/home/p/"}, {"XDG_DATA_HOME", "/x/data/"}},
         "/x/data/grimsholt",
         "/home/p/.cache/grimsholt",
         "/home/p/.local/state/grimsholt"},
        {"empty XDG folders are ignored",
         {{"HOME", "/home/p"}, {"XDG_DATA_HOME", ""}, {"XDG_CACHE_HOME", ""}, {"XDG_STATE_HOME", ""}},
         "/home/p/.local/share/grimsholt",
         "/home/p/.cache/grimsholt",
         "/home/p/.local/state/grimsholt"},
        {"relative XDG folders are ignored",
         {{"HOME", "/home/p"},
          {"XDG_DATA_HOME", "data"},
          {"XDG_CACHE_HOME", "./cache"},
          {"XDG_STATE_HOME", "s/t"}},
         "/home/p/.local/share/grimsholt",
         "/home/p/.cache/grimsholt",
         "/home/p/.local/state/grimsholt"},
        {"game variables replace data and cache whole",
         with({{"GRIMSHOLT_DATA_DIR", "/games/save"}, {"GRIMSHOLT_CACHE_DIR", "/games/tiles"}}),
         "/games/save", "/games/tiles", "/x/state/grimsholt"},
        {"empty game variables are ignored", with({{"GRIMSHOLT_DATA_DIR", ""}, {"GRIMSHOLT_CACHE_DIR", ""}}),
         "/x/data/grimsholt", "/x/cache/grimsholt", "/x/state/grimsholt"},
    };
    // One engine serves all the rows, so the folders have to be worked out from the environment at
    // each call. A path remembered from the first row would fail the second.
    for (const EnvironmentCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous row set, since a row lists only the variables it needs.
        for (const char* name : kVariables)
            ::unsetenv(name);
        for (const auto& [name, value] : c.environment)
            ::setenv(name.c_str(), value.c_str(), 1);
        EXPECT_EQ(AppPaths::DataDir(), c.data);
        EXPECT_EQ(AppPaths::CacheDir(), c.cache);
        EXPECT_EQ(AppPaths::StateDir(), c.state);
        EXPECT_EQ(AppPaths::PersistentDataPath(), c.data);
        EXPECT_EQ(AppPaths::SettingsFile(), c.data + "/settings.db");
        EXPECT_EQ(AppPaths::LogFile(), c.state + "/grimsholt.log");
    }
}

TEST_F(AppPathsTest, SettersWinOverTheEnvironmentForTheirEngineOnly) {
    ::setenv("HOME", "/home/p", 1);
    ::setenv("XDG_STATE_HOME", "/x/state", 1);
    ::setenv("GRIMSHOLT_DATA_DIR", "/games/save", 1);
    ::setenv("GRIMSHOLT_CACHE_DIR", "/games/tiles", 1);

    // These differ from every path the environment above would give, so a match can come only from
    // the setters. The files below follow their folders without being set themselves.
    AppPaths::SetDataDir("/switch/data");
    AppPaths::SetCacheDir("/switch/cache");
    AppPaths::SetStateDir("/switch/state");
    EXPECT_EQ(AppPaths::DataDir(), "/switch/data");
    EXPECT_EQ(AppPaths::CacheDir(), "/switch/cache");
    EXPECT_EQ(AppPaths::StateDir(), "/switch/state");
    EXPECT_EQ(AppPaths::SettingsFile(), "/switch/data/settings.db");
    EXPECT_EQ(AppPaths::LogFile(), "/switch/state/grimsholt.log");
    EXPECT_EQ(AppPaths::PersistentDataPath(), "/switch/data");

    engine_.reset();
    EXPECT_EQ(AppPaths::DataDir(), "/games/save"); // no engine: the environment alone
    // The new engine does not take over the earlier paths, and the environment decides again.
    engine_ = std::make_unique<Engine>();
    EXPECT_EQ(AppPaths::DataDir(), "/games/save");
    EXPECT_EQ(AppPaths::CacheDir(), "/games/tiles");
    EXPECT_EQ(AppPaths::StateDir(), "/x/state/grimsholt");
}

TEST_F(AppPathsTest, EnsureDirCreatesPrivateFoldersWithTheirParents) {
    testing_support::TempFolder folder;
    std::string nested = folder.File("a/b/c");
    ASSERT_TRUE(AppPaths::EnsureDir(nested));
    ASSERT_TRUE(AppPaths::EnsureDir(nested)); // an existing folder is fine
    for (const char* path : {"a", "a/b", "a/b/c"}) {
        struct stat info {};
        ASSERT_EQ(::stat(folder.File(path).c_str(), &info), 0) << path;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << path;
        // The mask drops the file type bits and keeps the permissions: 0700 lets only the owner
        // in. The parents are checked as well, since they could easily be created with wider
        // default rights.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << path;
    }
}

TEST_F(AppPathsTest, EnsureDirFailsThroughAFile) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    // The temporary stream is destroyed at the end of this statement, so the file is written and
    // closed before the calls below.
    std::ofstream(folder.File("file")) << "not a folder";
    EXPECT_FALSE(AppPaths::EnsureDir(folder.File("file")));
    // Here the file stands in the middle of the path, so no folder can be created below it.
    EXPECT_FALSE(AppPaths::EnsureDir(folder.File("file/below")));
    // One warning for each failed call.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

} // namespace
} // namespace engine
