// The progress screen and the developer menu as a player reaches them, headless, on a new phone.

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace {

// Plays the script on a folder made for this test, so the unlock it looks for cannot come from the
// stored data of an earlier run.
TEST(ProgressPlayThrough, TheCardsTheDeveloperMenuItsUnlockAndItsClearingOfEverythingStored) {
    const char* dir = std::getenv("GRIMSHOLT_SOURCE_DIR");
    const std::string source = dir ? dir : ".";
    testing_support::TempFolder phone;
    CommandLine options;
    // Options that do not parse end the test here, before a game is started with half of them.
    ASSERT_FALSE(CommandLine::Parse(
        {"--headless", "--script", source + "/tests/app/scripts/progress-and-developer-menu.txt", "--content",
         source + "/content", "--data-dir", phone.File("data"), "--cache-dir", phone.File("cache")},
        options));
    std::ostringstream out, err;
    ASSERT_EQ(HeadlessRunner().Run(options, out, err), 0) << err.str() << out.str();
    EXPECT_NE(out.str().find("Boss unlocked: True"), std::string::npos) << "the second list saw the unlock";
}

} // namespace
