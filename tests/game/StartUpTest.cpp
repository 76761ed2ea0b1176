/*
 * Takes the start scene from its first load through the download queue to the opening panel, with
 * a network and packed content that can be made to fail. Most tests load scene 0, call
 * StartDownload on the scene's downloader and run frames until a log line shows how far it got:
 * "Nothing in Queue to download" marks the end of the queue, and "Loading Panel:" the screen that
 * opens after it. Tests that go through the scene twice clear the log in between, so that lines of
 * the first pass do not count. Tests with altered content restart the bundle service on a copy of
 * their own before the scene loads.
 */
#include "engine/ui/Slider.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "tests/game/StartSceneTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;
using Tovik::Managers::OnSceneLoadedState;
using Tovik::Utils::BackgroundDownloader;

namespace {

class StartUp : public testing_support::StartSceneTest {
protected:
    // Looks the downloader up on each call, so a test that reloads the scene gets the present one.
    // A scene with a downloader must be loaded, since the result is dereferenced unchecked.
    BackgroundDownloader& Downloader() { return *Engine::FindFirstObjectByType<BackgroundDownloader>(); }
};

TEST_F(StartUp, AFirstLaunchQueuesScreensMapThenEachExperiencesContentAndRewards) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    EXPECT_TRUE(Shown("StartCanvas/StartButton"));
    EXPECT_FALSE(Shown("StartCanvas/LoadingScreen/ProgressBar"));
    Downloader().StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Nothing in Queue to download"));
    // The full list has 30 entries: 6 screens, the map, 11 experiences with a content and a reward
    // each, and the extra reward.
    std::vector<std::string> expected;
    for (const char* s : {"start", "permissions", "login", "map", "progress", "about"})
        expected.push_back(std::string("Attempting download of asset: screens/") + s);
    expected.push_back("Attempting download of asset: map/Map");
    // Content and reward are paired by hand because the reward's name cannot be derived from the
    // content's: CryptOfRunes goes with CryptReward.
    const std::pair<const char*, const char*> experiences[] = {
        {"CryptOfRunes", "Crypt"},   {"BurialGround", "Burial"}, {"MummifiedCat", "Cat"},
        {"MusicMan", "Music"},       {"UnmarkedDoors", "Doors"}, {"PhantomBells", "Bells"},
        {"ShadowPeople", "Shadow"},  {"GhostShip", "Ship"},      {"Doppelganger", "Doppel"},
        {"Witchfinder", "Witch"},    {"Boss", "Boss"}};
    for (const auto& [content, reward] : experiences) {
        expected.push_back(std::string("Attempting download of asset: experiences/") + content);
        expected.push_back(std::string("Attempting download of asset: Rewards/") + reward + "Reward");
    }
    expected.push_back("Attempting download of asset: Rewards/BossExtraReward");
    // Comparing whole lists checks the order too, and a missing, extra or repeated item fails as
    // well.
    EXPECT_EQ(LinesWith("Attempting download of asset: "), expected);
    // The map bundle comes with the "map" label preload beside the queue, so its item finds it cached.
    EXPECT_EQ(LinesWith("still downloading").size(), expected.size() - 1);
    ASSERT_TRUE(RunUntilLog("Loading Panel: start", 2));
    Frames(3);
    EXPECT_TRUE(Shown("StartScreen"));
    EXPECT_FALSE(Shown("StartCanvas/LoadingScreen"));
}

TEST_F(StartUp, TheProgressBarFillsForEachItemAndKeepsItsValueBetweenItems) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Downloader().StartDownload(true);
    auto* slider = Downloader().downloadProgressSlider.Get();
    ASSERT_NE(slider, nullptr);
    std::vector<float> perFrame;
    // The cap of 3000 frames, 50 s of game time, keeps a stuck queue from hanging the test; the
    // assertion after the loop tells which of the two ended it.
    for (int i = 0; i < 3000 && !log.Contains("Nothing in Queue to download"); ++i) {
        Frames(1);
        perFrame.push_back(slider->value());
    }
    ASSERT_TRUE(log.Contains("Nothing in Queue to download"));
    // Within an item the bar only rises; it starts again at the next downloaded item, and between
    // items (and for cached ones) it keeps its last value.
    int restarts = 0;
    // Each value is compared with the one before it: 0.6, 1, 0.2 counts as one restart, while 1, 1
    // counts as none.
    for (size_t i = 1; i < perFrame.size(); ++i) {
        EXPECT_GE(perFrame[i], 0.0f);
        EXPECT_LE(perFrame[i], 1.0f);
        if (perFrame[i] < perFrame[i - 1])
            ++restarts;
    }
    // An upper bound, not an equality, as the first item starts on a fresh bar and causes no fall.
    // Falls beyond the number of downloads would mean that the bar slipped back within an item.
    EXPECT_LE(restarts, static_cast<int>(LinesWith("still downloading").size()));
    EXPECT_FLOAT_EQ(perFrame.back(), 1.0f);
}

TEST_F(StartUp, AReturnFromARWithEverythingCachedSkipsTheStartButtonAndOpensTheMap) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Downloader().StartDownload(true);
    // The panel opens after the queue is done, so by now each item of the list is in the cache.
    ASSERT_TRUE(RunUntilLog("Loading Panel: start"));
    // OnSceneLoadedState's object is kept across scene loads, so the value set here reaches the
    // reloaded scene. It has to be set before the load.
    OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::Map;
    log.Clear();
    // The load is only requested here and carried out by the frame that follows. StartDownload is
    // not called this time: the scene goes on by itself.
    engine->LoadScene(0);
    Frames(1);
    EXPECT_FALSE(Shown("StartCanvas/StartButton"));
    ASSERT_TRUE(RunUntilLog("Loading Panel: map"));
    // All 30 items of a first launch are gone through again, and each is found in the cache.
    EXPECT_EQ(LinesWith("Nothing to download moving to next one").size(), 30u);
    EXPECT_TRUE(LinesWith("still downloading").empty());
}

TEST_F(StartUp, TheSameReferenceIsNeverQueuedTwice) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    BackgroundDownloader& d = Downloader();
    d.TryAddPackageToQueue(d.mapAsset);
    d.TryAddPackageToQueue(d.mapAsset);
    EXPECT_EQ(d.downloadQueue.size(), 1u);
    EXPECT_TRUE(log.Contains("Package is already in the Queue not adding again."));
    // The copy has the same key but is a different object. The duplicate check goes by the
    // reference itself; if it compared keys, the queue would stay at 1.
    AssetReference sameBundle = d.mapAsset; // another reference to the same bundle is queued
    d.TryAddPackageToQueue(sameBundle);
    EXPECT_EQ(d.downloadQueue.size(), 2u);
}

TEST_F(StartUp, AnExtraRewardWithoutARewardIsNotQueued) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    auto& list = *Tovik::GlobalSettings::instance->aRExperienceList;
    // The keys are emptied after the scene has loaded, when the list is reachable, and before
    // StartDownload, so the queue is built from the changed list.
    for (const auto& e : list.Experiences())
        if (e->IsBossLevel())
            e->_arCollectableReward.key.clear();
    Downloader().StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Nothing in Queue to download"));
    EXPECT_TRUE(LinesWith("Rewards/BossExtraReward").empty());
}

TEST_F(StartUp, StartDownloadWithFalseQuits) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    // AppInfo only notes the request to quit, so the test goes on and can read it.
    Downloader().StartDownload(false);
    EXPECT_TRUE(AppInfo::QuitRequested());
}

TEST_F(StartUp, OfflineWithTheScreensCachedTheScreensStillOpen) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Downloader().StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Loading Panel: start"));
    // The network goes away only after a full first pass, which leaves the bundles in the cache
    // for the second.
    SimulatedNetwork::SetOnline(false);
    log.Clear();
    engine->LoadScene(0);
    Frames(1);
    // The state was not set to Map, so unlike the return from AR this reload needs the start call
    // again.
    Downloader().StartDownload(true);
    ASSERT_TRUE(
        RunUntilLog("Bundles are cached. We dont need to do anything other than instantiate when required"));
    EXPECT_TRUE(RunUntilLog("Loading Panel: start", 2));
    // The picture and the start panel appear together: being offline is shown to the player but
    // does not hold back cached screens.
    EXPECT_TRUE(Shown("StartCanvas/NoInternet"));
}

TEST_F(StartUp, OfflineWithNothingCachedShowsTheNoConnectionImageAndTheError) {
    SimulatedNetwork::SetOnline(false);
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Downloader().StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Bundles not cached and no internet connection. Cannot load!"));
    EXPECT_TRUE(log.Contains("Bundles not cached and no internet connection. Cannot load!", LogLevel::Error));
    EXPECT_TRUE(Shown("StartCanvas/NoInternet"));
    // Two seconds more, so that a panel opened late by mistake would still be caught.
    Frames(120);
    EXPECT_FALSE(log.Contains("Loading Panel:"));
}

TEST_F(StartUp, AFailedDownloadIsReportedAndTheQueueStillCompletes) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    BackgroundDownloader& d = Downloader();
    // Entry 1 is the permissions screen, second after start. The start screen is left intact,
    // which is why its panel can still open at the end.
    d.uiDataToDownload[1].key = "screens/nothing-like-this";
    d.StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Nothing in Queue to download"));
    EXPECT_TRUE(log.Contains("Cannot download asset, Error: ", LogLevel::Error));
    EXPECT_TRUE(Shown("StartCanvas/NoInternet"));
    EXPECT_TRUE(RunUntilLog("Loading Panel: start", 2));
}

TEST_F(StartUp, BrokenPackedContentIsReportedNamingTheFileAndTheGameGoesOn) {
    // `breakIt` gets the copied pack's folder and damages it; `message` is the part of the file's
    // name that the error line must contain.
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"a corrupt catalogue",
         [](const std::filesystem::path& pack) {
             // Opening the stream empties the file, and the temporary is closed at the end of the
             // statement, so the bad text is on disk before the service starts.
             std::ofstream(pack / "catalogue.json") << "{ this is not json";
         },
         "catalogue.json"},
        {"a missing bundle file",
         [](const std::filesystem::path& pack) { std::filesystem::remove(pack / "screen-start.bundle"); },
         "screen-start"},
    };
    for (const Case& c : cases) {
        // A new folder for each case gives it an unbroken copy and an empty cache; a bundle cached
        // by an earlier case would hide the fault.
        testing_support::TempFolder copy;
        std::filesystem::copy(GRIMSHOLT_DEFAULT_CONTENT_ADDRESS, copy.path() / "pack",
                              std::filesystem::copy_options::recursive);
        c.breakIt(copy.path() / "pack");
        ContentBundles::Options options;
        options.address = (copy.path() / "pack").string();
        options.cacheFolder = copy.File("cache");
        options.library = &library;
        // Replaces the options the fixture started with. It comes before the scene load, so that
        // the scene works with the broken pack from its start.
        engine->Service<ContentBundles>().Start(options);
        log.Clear();
        ASSERT_TRUE(engine->LoadSceneNow(0)) << c.what;
        Downloader().StartDownload(true);
        EXPECT_TRUE(RunUntilLog("Nothing in Queue to download")) << c.what;
        EXPECT_TRUE(log.Contains(c.message, LogLevel::Error)) << c.what;
        EXPECT_TRUE(Shown("StartCanvas/NoInternet")) << c.what;
        // A bundle that could not be fetched must leave no file behind, or a later launch could
        // take it for cached.
        EXPECT_FALSE(std::filesystem::exists(copy.path() / "cache" / "screen-start.bundle")) << c.what;
    }
}

/// The packed content of this build, copied so that a test may break it, served from the copy.
class BrokenPack {
public:
    // Copies the pack but serves nothing yet: the test damages the files between construction and
    // Start(). The library and the engine are kept as plain pointers and have to outlive this
    // object.
    explicit BrokenPack(ContentLibrary& library, engine::Engine& engine) {
        std::filesystem::copy(GRIMSHOLT_DEFAULT_CONTENT_ADDRESS, pack(),
                              std::filesystem::copy_options::recursive);
        library_ = &library;
        engine_ = &engine;
    }
    std::filesystem::path pack() const { return folder.path() / "pack"; }
    void Start() {
        ContentBundles::Options options;
        options.address = pack().string();
        options.cacheFolder = folder.File("cache");
        options.library = library_;
        engine_->Service<ContentBundles>().Start(options);
    }
    // Holds the pack and the cache side by side, so each BrokenPack begins with nothing cached.
    testing_support::TempFolder folder;

private:
    ContentLibrary* library_ = nullptr;
    engine::Engine* engine_ = nullptr;
};

TEST_F(StartUp, ACatalogueThatFailedOnceIsAskedForAgainByRetry) {
    BrokenPack broken(library, *engine);
    // Renamed and not deleted, so that the same catalogue can be put back later.
    std::filesystem::rename(broken.pack() / "catalogue.json", broken.pack() / "catalogue.away");
    broken.Start();
    ASSERT_TRUE(engine->LoadSceneNow(0));
    Downloader().StartDownload(true);
    // The queue runs to its end even with no catalogue; the failure shows in the picture.
    ASSERT_TRUE(RunUntilLog("Nothing in Queue to download"));
    EXPECT_TRUE(Shown("StartCanvas/NoInternet"));
    // The server is back: Retry starts anew, and this start fetches the catalogue.
    std::filesystem::rename(broken.pack() / "catalogue.away", broken.pack() / "catalogue.json");
    // Drops the errors of the first pass, as the last check demands that the second has none.
    log.Clear();
    Downloader().Retry();
    // Gives Retry two frames to take effect before the downloader is looked up again and started.
    Frames(2);
    Downloader().StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Loading Panel: start"));
    Frames(3);
    EXPECT_TRUE(Shown("StartScreen"));
    EXPECT_FALSE(log.Contains("Cannot download asset", LogLevel::Error));
}

TEST_F(StartUp, WhatFailsTellsThePlayerWhatHappened) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> breakIt;
        const char* shown; // the no-connection picture's text
    };
    // Rewrites the catalogue with `change` applied to the screen-start entry alone. The parse
    // reads the whole file into memory before the output stream empties it.
    auto edit = [](const std::filesystem::path& pack, const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(pack / "catalogue.json");
        nlohmann::json catalogue = nlohmann::json::parse(in);
        for (auto& bundle : catalogue["bundles"])
            if (bundle["name"] == "screen-start")
                change(bundle);
        std::ofstream(pack / "catalogue.json") << catalogue.dump();
    };
    const Case cases[] = {
        {"a screen whose catalogue size is 0 fails when the panel loads, after the queue",
         [&](const std::filesystem::path& pack) { edit(pack, [](nlohmann::json& b) { b["size"] = 0; }); },
         "The download was damaged on its way. Tap Retry to fetch it again."},
        {"a server that is not there",
         [](const std::filesystem::path& pack) { std::filesystem::remove(pack / "screen-start.bundle"); },
         "No internet connection"},
        {"a damaged download",
         [](const std::filesystem::path& pack) {
             // Opening for both reading and writing keeps the contents; for writing alone it would
             // empty the file. One byte at offset 20 is overwritten, so the length stays right and
             // only a check of the bytes can notice.
             std::fstream file(pack / "screen-start.bundle", std::ios::in | std::ios::out | std::ios::binary);
             file.seekp(20);
             file.put('#');
         },
         "The download was damaged on its way. Tap Retry to fetch it again."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BrokenPack broken(library, *engine);
        c.breakIt(broken.pack());
        broken.Start();
        log.Clear();
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Downloader().StartDownload(true);
        ASSERT_TRUE(RunUntilLog("Nothing in Queue to download"));
        // The start panel is attempted in all three cases, even when its download has already
        // failed in the queue.
        ASSERT_TRUE(RunUntilLog("Loading Panel: start", 2));
        // Waits instead of checking at once, because the case with size 0 fails only while the
        // panel loads.
        EXPECT_TRUE(RunUntil([&] { return Shown("StartCanvas/NoInternet"); }, 10));
        EXPECT_FALSE(Shown("StartScreen"));
        auto* text = Engine::Find("StartCanvas/NoInternet/NoInternetText")->GetComponent<UiText>();
        ASSERT_NE(text, nullptr);
        // The exact text matters, as it tells a damaged download, which a new fetch can mend, from
        // a server that cannot be reached.
        EXPECT_EQ(text->text, c.shown);
    }
}

} // namespace
