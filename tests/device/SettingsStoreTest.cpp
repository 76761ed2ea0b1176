#include "engine/device/SettingsStore.h"

#include "engine/core/Engine.h"
#include "engine/device/AppPaths.h"
#include "tests/device/ChildProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

/// An engine whose data folder is the test's own.
class SettingsStoreTest : public ::testing::Test {
protected:
    SettingsStoreTest() { Start(); }

    /// A fresh engine, as a start of the program makes; its store is not open yet.
    void Start() {
        engine_.reset();
        engine_ = std::make_unique<Engine>();
        AppPaths::SetDataDir(folder_.File("data"));
    }
    /// The program ends and starts again, opening the settings file.
    void Restart() {
        Start();
        ASSERT_TRUE(SettingsStore::Open());
    }

    testing_support::LogCapture log_;
    testing_support::TempFolder folder_;
    std::unique_ptr<Engine> engine_;
};

TEST_F(SettingsStoreTest, OpenWithoutAPathUsesTheSettingsFileAndARestartKeepsValues) {
    EXPECT_FALSE(SettingsStore::IsOpen());
    ASSERT_TRUE(SettingsStore::Open());
    ASSERT_TRUE(SettingsStore::SetString("name", "Ada"));
    ASSERT_TRUE(SettingsStore::SetInt("chapter", 3));
    ASSERT_TRUE(SettingsStore::SetFloat("volume", 0.75f));
    EXPECT_TRUE(SettingsStore::IsOpen());
    EXPECT_EQ(SettingsStore::Database().Path(), folder_.File("data/settings.db"));
    EXPECT_TRUE(std::filesystem::exists(folder_.File("data/settings.db")));

    Restart();
    EXPECT_EQ(SettingsStore::GetString("name"), "Ada");
    EXPECT_EQ(SettingsStore::GetInt("chapter"), 3);
    EXPECT_EQ(SettingsStore::GetFloat("volume"), 0.75f);
    EXPECT_EQ(SettingsStore::GetInt("name", -1), -1);
    EXPECT_TRUE(SettingsStore::HasKey("volume"));

    ASSERT_TRUE(SettingsStore::DeleteKey("name"));
    Restart();
    EXPECT_FALSE(SettingsStore::HasKey("name"));
    ASSERT_TRUE(SettingsStore::DeleteAll());
    Restart();
    EXPECT_FALSE(SettingsStore::HasKey("chapter"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, AStoreNeverOpenedFailsLoudlyAndTouchesNoFile) {
    const std::vector<std::function<void()>> uses = {
        [] { SettingsStore::GetString("name"); },
        [] { SettingsStore::SetString("name", "Ada"); },
        [] { SettingsStore::GetInt("chapter"); },
        [] { SettingsStore::SetFloat("volume", 1); },
        [] { SettingsStore::HasKey("chapter"); },
        [] { SettingsStore::DeleteAll(); },
        [] { SettingsStore::Save(); },
    };
    for (const auto& use : uses)
        EXPECT_THROW(use(), std::logic_error);
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_FALSE(std::filesystem::exists(folder_.File("data")));

    // Opened and closed again: the same.
    ASSERT_TRUE(SettingsStore::Open(folder_.File("other.db")));
    SettingsStore::Close();
    EXPECT_THROW(SettingsStore::GetInt("chapter"), std::logic_error);
    EXPECT_FALSE(std::filesystem::exists(folder_.File("data")));

    // A new engine has no store open, whatever the one before had.
    ASSERT_TRUE(SettingsStore::Open(folder_.File("other.db")));
    Start();
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_THROW(SettingsStore::HasKey("chapter"), std::logic_error);
}

TEST_F(SettingsStoreTest, OpenWithAPathUsesThatFile) {
    std::string path = folder_.File("elsewhere/profile.db");
    ASSERT_TRUE(SettingsStore::Open(path));
    ASSERT_TRUE(SettingsStore::SetInt("coins", 9));
    SettingsStore::Close();
    EXPECT_FALSE(std::filesystem::exists(folder_.File("data/settings.db")));

    SettingsDatabase file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.GetInt("coins"), 9);
}

TEST_F(SettingsStoreTest, SaveLeavesEveryValueInTheDatabaseFileItself) {
    std::string path = folder_.File("data/settings.db");
    ASSERT_TRUE(SettingsStore::Open());
    ASSERT_TRUE(SettingsStore::SetString("progress", "bridge"));
    ASSERT_TRUE(SettingsStore::Save());
    // A copy of the main file alone, without its write-ahead log, must already hold the value.
    std::string copy = folder_.File("copy.db");
    std::filesystem::copy_file(path, copy);
    SettingsDatabase file;
    ASSERT_TRUE(file.Open(copy));
    EXPECT_EQ(file.GetString("progress"), "bridge");
}

TEST_F(SettingsStoreTest, ValueSurvivesAProcessEndedRightAfterTheWrite) {
    struct Case {
        const char* name;
        int signal; // 0: the child calls _exit(0), so no destructor or close runs
    };
    const Case cases[] = {{"_exit", 0}, {"SIGKILL", SIGKILL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder_.File(std::string(c.name) + ".db");
        ChildProcess child = ChildProcess::Run([&](const auto& fail) {
            if (!SettingsStore::Open(path))
                fail("open");
            if (!SettingsStore::SetString("progress", "chapter 3: the old mill") ||
                !SettingsStore::SetInt("coins", 1234) || !SettingsStore::SetFloat("distance", 2.5f))
                fail("write");
            if (c.signal)
                ::kill(::getpid(), c.signal);
            ::_exit(0);
        });
        EXPECT_EQ(child.Failures(), "");
        EXPECT_TRUE(c.signal ? child.Signaled(c.signal) : child.Exited(0));

        SettingsDatabase file;
        ASSERT_TRUE(file.Open(path));
        EXPECT_EQ(file.GetString("progress"), "chapter 3: the old mill");
        EXPECT_EQ(file.GetInt("coins"), 1234);
        EXPECT_EQ(file.GetFloat("distance"), 2.5f);
    }
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

} // namespace
} // namespace engine
