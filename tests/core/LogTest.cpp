#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace engine;

namespace {

TEST(LogFile, EveryEntryIsOneLineWithItsLevel) {
    testing_support::TempFolder folder;
    testing_support::LogCapture capture;
    const std::string path = folder.File("state/grimsholt.log");
    ASSERT_TRUE(Log::SetFile(path));
    Log::Message("Boss unlocked: False");
    Log::Warning("Tracked ARLocation!");
    Log::Error("Cannot download asset, Error: first\nsecond");
    Log::SetFile({});
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "Boss unlocked: False\nWarning: Tracked ARLocation!\n"
                          "Error: Cannot download asset, Error: first\\nsecond\n");
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[2].level, LogLevel::Error);
    EXPECT_EQ(capture.entries()[2].text, "Cannot download asset, Error: first\nsecond");
}

} // namespace
