// Every engine is a fresh world: the type registry, the clock, the random numbers, the posted calls,
// the device services, the settings store, the audio and texture settings and the game's singletons
// belong to the engine, so what one engine left behind is gone when the next one starts, with nothing
// reset by hand.

#include "engine/audio/AudioSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AnalyticsService.h"
#include "engine/device/AppInfo.h"
#include "engine/device/AppPaths.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PingService.h"
#include "engine/device/PushService.h"
#include "engine/device/SettingsStore.h"
#include "engine/device/ShareSheet.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/device/WebBrowser.h"
#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "game/GameModule.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace engine;
using Tovik::GlobalSettings;

constexpr float kFrameTime = 1.0f / 60.0f;

TEST(FreshEngine, TwoEnginesOneAfterTheOtherShareNoState) {
    testing_support::LogCapture log;
    testing_support::TempFolder folder;
    const std::string defaultDataDir = AppPaths::DataDir();
    const bool silentByEnvironment = AudioSettings::IsSilent();
    bool lateAnswer = false;
    bool latePost = false;
    Ref<GlobalSettings> firstSettings;

    auto first = std::make_unique<Engine>();
    RegisterGameTypes(first->Types());
    ASSERT_NE(TypeOf<GlobalSettings>(), nullptr);
    first->Service<Random>().Seed(7);
    first->Service<Random>().NextUInt();
    AudioSettings::SetSilent(true);
    AudioSettings::SetContentFolder(folder.File("sounds"));
    AudioSettings::SetMediaFolder(folder.File("media"));
    Texture::SetContentFolder(folder.File("pictures"));
    Texture::SetMediaFolder(folder.File("media"));
    Time::SetTimeScale(0.5f);
    Time::SetFixedDeltaTime(0.1f);
    PermissionService::SetState(PermissionService::kCamera, true);
    PermissionService::SetNextAnswer(PermissionService::kFineLocation, PermissionService::Answer::Granted);
    PermissionService::Request(PermissionService::kPostNotifications,
                               [&](const std::string&) { lateAnswer = true; });
    SimulatedNetwork::SetEnabled(true);
    SimulatedNetwork::SetOnline(false);
    SimulatedNetwork::SetPingNever();
    PushService::SetAvailable(false);
    PushService::CheckAndFixDependenciesAsync();
    PushService::SendToken("first-engine-token");
    PushService::tokenReceived().AddListener([](const std::string&) {});
    AnalyticsService::SetConsent(
        {{AnalyticsService::ConsentType::AnalyticsStorage, AnalyticsService::ConsentStatus::Granted}});
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    ShareSheet::Share("Play", "https://trail.example/");
    WebBrowser::SetRecording(true);
    WebBrowser::Open("https://trail.example/");
    AppInfo::SetEditorMode(true);
    AppInfo::Quit();
    AppPaths::SetDataDir(folder.File("first"));
    ASSERT_TRUE(SettingsStore::Open(folder.File("first.db")));
    ASSERT_TRUE(SettingsStore::SetInt("coins", 3));
    first->Service<PingService>().SetProbeAddress("content.example");
    firstSettings = GameObject::Create("GlobalSettings")->AddComponent<GlobalSettings>();
    first->RunFrames(3, kFrameTime);
    ASSERT_EQ(PushService::token(), "first-engine-token");
    ASSERT_TRUE(GlobalSettings::instance);
    // Answered by the next completion point, which the first engine never reaches.
    PermissionService::AnswerPending(PermissionService::kPostNotifications,
                                     PermissionService::Answer::Granted);
    Engine::Post([&] { latePost = true; });
    first.reset();

    Engine second;
    // the type registry: the core types only
    EXPECT_EQ(TypeOf<GlobalSettings>(), nullptr);
    EXPECT_EQ(second.Types().Find("GlobalSettings"), nullptr);
    EXPECT_NE(TypeOf<Transform>(), nullptr);
    // the random numbers: seeded with 0, as every engine starts
    EXPECT_EQ(second.Service<Random>().NextUInt(), Random(0).NextUInt());
    // the audio and texture settings
    EXPECT_EQ(AudioSettings::IsSilent(), silentByEnvironment);
    EXPECT_EQ(AudioSettings::ContentFolder(), "");
    EXPECT_EQ(AudioSettings::MediaFolder(), "");
    EXPECT_EQ(Texture::ContentFolder(), "");
    EXPECT_EQ(Texture::MediaFolder(), "");
    // the clock
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTimeAsDouble(), 0.0);
    EXPECT_EQ(Time::UnscaledTimeAsDouble(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(Time::FixedDeltaTime(), 0.02f);
    // permissions, with the answer asked for in the first engine never arriving
    EXPECT_FALSE(PermissionService::IsGranted(PermissionService::kCamera));
    EXPECT_TRUE(PermissionService::PendingRequests().empty());
    // the network
    EXPECT_FALSE(SimulatedNetwork::IsEnabled());
    EXPECT_TRUE(SimulatedNetwork::IsOnline());
    EXPECT_EQ(SimulatedNetwork::PingDelay(), SimulatedNetwork::kDefaultPingDelay);
    EXPECT_EQ(second.Service<PingService>().ProbeAddress(), "127.0.0.1");
    // push messages, analytics, the share sheet, the web opener, the run mode, the folders
    EXPECT_EQ(PushService::token(), "");
    EXPECT_EQ(PushService::tokenReceived().ListenerCount(), 0u);
    EXPECT_EQ(PushService::dependencyStatus(), PushService::DependencyStatus::UnavailableOther);
    EXPECT_TRUE(AnalyticsService::Consent().empty());
    EXPECT_FALSE(AnalyticsService::CollectionEnabled());
    EXPECT_TRUE(AnalyticsService::Calls().empty());
    EXPECT_FALSE(ShareSheet::Pending());
    EXPECT_TRUE(ShareSheet::Shared().empty());
    EXPECT_TRUE(WebBrowser::Opened().empty());
    EXPECT_FALSE(AppInfo::IsEditor());
    EXPECT_FALSE(AppInfo::QuitRequested());
    EXPECT_EQ(AppPaths::DataDir(), defaultDataDir);
    // the settings store: none open until this engine opens one
    EXPECT_FALSE(SettingsStore::IsOpen());
    EXPECT_THROW(SettingsStore::GetInt("coins"), std::logic_error);
    // the game's singletons: absent, however many objects the new engine makes
    EXPECT_FALSE(GlobalSettings::instance);
    for (int i = 0; i < 1000; ++i)
        GameObject::Create("Filler");
    EXPECT_FALSE(firstSettings);
    EXPECT_FALSE(GlobalSettings::instance);
    auto* settings = GameObject::Create("GlobalSettings")->AddComponent<GlobalSettings>();
    EXPECT_EQ(GlobalSettings::instance.Get(), settings);

    second.RunFrames(3, kFrameTime);
    EXPECT_FALSE(lateAnswer);
    EXPECT_FALSE(latePost); // posted to the first engine, which ended before its completion point
    EXPECT_FALSE(PushService::token() == "first-engine-token");
    EXPECT_EQ(Time::FrameCount(), 3);
}

} // namespace
