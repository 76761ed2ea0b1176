/*
 * Checks the platform flags of a default engine, and that the editor switch and quit request
 * belong to one engine and vanish with it.
 */
#include "engine/device/AppInfo.h"

#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

TEST(AppInfoTest, DesktopPlayerByDefault) {
    Engine engine;
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::IsMobilePlatform());
    EXPECT_TRUE(AppInfo::IsPlaying());
    EXPECT_FALSE(AppInfo::QuitRequested());
}

TEST(AppInfoTest, EditorSwitchAndQuitRequestLastUntilTheEngineEnds) {
    // Held by pointer so that the test can end the engine midway.
    auto engine = std::make_unique<Engine>();
    AppInfo::SetEditorMode(true);
    AppInfo::Quit();
    EXPECT_TRUE(AppInfo::IsEditor());
    EXPECT_TRUE(AppInfo::QuitRequested());
    EXPECT_TRUE(AppInfo::IsPlaying());
    EXPECT_FALSE(AppInfo::IsMobilePlatform());

    engine.reset();
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::QuitRequested());
    // A second engine must start from the defaults, not from the first one's switches.
    engine = std::make_unique<Engine>();
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::QuitRequested());
}

} // namespace
} // namespace engine
