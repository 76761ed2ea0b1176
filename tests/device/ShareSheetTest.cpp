#include "engine/device/ShareSheet.h"

#include "engine/core/Engine.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using Sheet = ShareSheet::Sheet;

class ShareSheetTest : public ::testing::Test {
protected:
    testing_support::LogCapture log;
    Engine engine;
};

TEST_F(ShareSheetTest, EachShareIsLoggedRecordedAndShownUntilClosed) {
    EXPECT_FALSE(ShareSheet::Pending());
    ShareSheet::Share("Play Grimsholt AR Trails!", "https://trail.example/grimsholt/?from=map");
    ASSERT_TRUE(ShareSheet::Pending());
    EXPECT_EQ(*ShareSheet::Pending(),
              (Sheet{"Play Grimsholt AR Trails!", "https://trail.example/grimsholt/?from=map"}));
    EXPECT_EQ(log.Count(LogLevel::Message,
                        {"Share: \"Play Grimsholt AR Trails!\" https://trail.example/grimsholt/?from=map"}),
              1);

    // A second request replaces the sheet still shown; the address goes on as given, any scheme.
    ShareSheet::Share("The old mill", "geo:57.70,11.97");
    EXPECT_EQ(*ShareSheet::Pending(), (Sheet{"The old mill", "geo:57.70,11.97"}));
    EXPECT_EQ(log.Count(LogLevel::Message, {"Share: \"The old mill\" geo:57.70,11.97"}), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);

    ShareSheet::Close();
    EXPECT_FALSE(ShareSheet::Pending());
    EXPECT_EQ(ShareSheet::Shared(),
              (std::vector<Sheet>{{"Play Grimsholt AR Trails!", "https://trail.example/grimsholt/?from=map"},
                                  {"The old mill", "geo:57.70,11.97"}}));
}

} // namespace
} // namespace engine
