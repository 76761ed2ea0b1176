#include "engine/device/AppInfo.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(AppInfoTest, DesktopPlayerByDefault) {
    AppInfo::ResetForTests();
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::IsMobilePlatform());
    EXPECT_TRUE(AppInfo::IsPlaying());
    EXPECT_FALSE(AppInfo::QuitRequested());
}

TEST(AppInfoTest, EditorSwitchAndQuitRequestLastUntilReset) {
    AppInfo::ResetForTests();
    AppInfo::SetEditorMode(true);
    AppInfo::Quit();
    EXPECT_TRUE(AppInfo::IsEditor());
    EXPECT_TRUE(AppInfo::QuitRequested());
    EXPECT_TRUE(AppInfo::IsPlaying());
    EXPECT_FALSE(AppInfo::IsMobilePlatform());

    AppInfo::ResetForTests();
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::QuitRequested());
}

} // namespace
} // namespace engine
