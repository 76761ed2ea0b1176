#include "engine/device/SettingsStore.h"

#include "engine/device/AppPaths.h"
#include "tests/device/ChildProcess.h"
#include "tests/device/LogCapture.h"
#include "tests/device/TestFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace engine {
namespace {

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::Close();
        AppPaths::ResetForTests();
        AppPaths::SetDataDir(folder_ / "data");
    }
    void TearDown() override {
        SettingsStore::Close();
        AppPaths::ResetForTests();
    }

    LogCapture log_;
    TestFolder folder_;
};

TEST_F(SettingsStoreTest, FirstUseOpensTheSettingsFileAndRestartKeepsValues) {
    EXPECT_FALSE(SettingsStore::IsOpen());
    ASSERT_TRUE(SettingsStore::SetString("name", "Ada"));
    ASSERT_TRUE(SettingsStore::SetInt("chapter", 3));
    ASSERT_TRUE(SettingsStore::SetFloat("volume", 0.75f));
    EXPECT_TRUE(SettingsStore::IsOpen());
    EXPECT_EQ(SettingsStore::Database().Path(), folder_ / "data/settings.db");
    EXPECT_TRUE(std::filesystem::exists(folder_ / "data/settings.db"));

    SettingsStore::Close(); // the next use reopens: an app restart
    EXPECT_EQ(SettingsStore::GetString("name"), "Ada");
    EXPECT_EQ(SettingsStore::GetInt("chapter"), 3);
    EXPECT_EQ(SettingsStore::GetFloat("volume"), 0.75f);
    EXPECT_EQ(SettingsStore::GetInt("name", -1), -1);
    EXPECT_TRUE(SettingsStore::HasKey("volume"));

    ASSERT_TRUE(SettingsStore::DeleteKey("name"));
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::HasKey("name"));
    ASSERT_TRUE(SettingsStore::DeleteAll());
    SettingsStore::Close();
    EXPECT_FALSE(SettingsStore::HasKey("chapter"));
    EXPECT_EQ(log_.Count(LogLevel::Error), 0);
}

TEST_F(SettingsStoreTest, OpenWithAPathUsesThatFile) {
    std::string path = folder_ / "elsewhere/profile.db";
    ASSERT_TRUE(SettingsStore::Open(path));
    ASSERT_TRUE(SettingsStore::SetInt("coins", 9));
    SettingsStore::Close();
    EXPECT_FALSE(std::filesystem::exists(folder_ / "data/settings.db"));

    SettingsDatabase file;
    ASSERT_TRUE(file.Open(path));
    EXPECT_EQ(file.GetInt("coins"), 9);
}

TEST_F(SettingsStoreTest, SaveLeavesEveryValueInTheDatabaseFileItself) {
    std::string path = folder_ / "data/settings.db";
    ASSERT_TRUE(SettingsStore::SetString("progress", "bridge"));
    ASSERT_TRUE(SettingsStore::Save());
    // A copy of the main file alone, without its write-ahead log, must already hold the value.
    std::string copy = folder_ / "copy.db";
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
        std::string path = folder_ / (std::string(c.name) + ".db");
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
