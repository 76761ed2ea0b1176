/*
 * Checks the log's file output against real files in a temporary folder: the form of an entry, the
 * renumbering of files from one launch to the next, and rotation by size. A launch is imitated by
 * setting the file, writing, and setting it to {} again, which must come before the file is read
 * back. A capture runs alongside to see the entries as they were passed in.
 */
#include "engine/core/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;

namespace {

// Returns an empty string when the file cannot be opened, so a missing file shows up as a text
// mismatch and not as an error of its own.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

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
    // The capture keeps the real line break, while the file holds a backslash and an n in its
    // place to keep the entry on one line.
    ASSERT_EQ(capture.entries().size(), 3u);
    EXPECT_EQ(capture.entries()[2].level, LogLevel::Error);
    EXPECT_EQ(capture.entries()[2].text, "Cannot download asset, Error: first\nsecond");
}

TEST(LogFile, EachLaunchStartsAFileAndTheLastRunsAreKept) {
    testing_support::TempFolder folder;
    testing_support::LogCapture capture;
    const std::string path = folder.File("grimsholt.log");
    for (int run = 1; run <= 7; ++run) {
        ASSERT_TRUE(Log::SetFile(path));
        Log::Message("run " + std::to_string(run));
        Log::SetFile({});
    }
    EXPECT_EQ(ReadText(path), "run 7\n");
    // Suffix 1 is the newest earlier run: .1 holds run 6, .2 holds run 5. Seven runs are enough
    // only while kEarlierFiles is below 7; at 7 the loop would ask for a run 0.
    for (int earlier = 1; earlier <= Log::kEarlierFiles; ++earlier)
        EXPECT_EQ(ReadText(path + "." + std::to_string(earlier)),
                  "run " + std::to_string(7 - earlier) + "\n");
    EXPECT_FALSE(std::filesystem::exists(path + "." + std::to_string(Log::kEarlierFiles + 1)));

    // A launch that writes nothing leaves the earlier runs as they are.
    ASSERT_TRUE(Log::SetFile(path));
    Log::SetFile({});
    // With two empty launches in a row, run 7 must move to .1 once and not a second time to .2.
    ASSERT_TRUE(Log::SetFile(path));
    Log::SetFile({});
    EXPECT_EQ(ReadText(path + ".1"), "run 7\n");
}

TEST(LogFile, AFileThatGrowsTooLargeWhileWrittenIsRotated) {
    testing_support::TempFolder folder;
    testing_support::LogCapture capture;
    const std::string path = folder.File("grimsholt.log");
    ASSERT_TRUE(Log::SetFile(path, 100));
    for (int i = 0; i < 30; ++i)
        Log::Message("line " + std::to_string(i) + " of a long run");
    Log::SetFile({});
    std::uintmax_t total = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        // The 30 bytes of slack leave room for one line that crosses the limit; the longest here
        // has 21 characters and its line end.
        EXPECT_LE(entry.file_size(), 100u + 30u) << entry.path();
        total += entry.file_size();
    }
    EXPECT_LE(total, (Log::kEarlierFiles + 1) * 130u);
    // Oldest first, the kept files read as the end of the run, line by line.
    std::string kept;
    for (int earlier = Log::kEarlierFiles; earlier >= 1; --earlier)
        kept += ReadText(path + "." + std::to_string(earlier));
    kept += ReadText(path);
    EXPECT_TRUE(kept.ends_with("line 28 of a long run\nline 29 of a long run\n")) << kept;
    // The 30 lines come to about 650 bytes, and the earliest are expected to have gone with the
    // oldest file.
    EXPECT_EQ(kept.find("line 0 "), std::string::npos) << kept;
}

} // namespace
