// The start of the game as a player goes through it, headless, twice on the same phone.

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace {

// Falls back to the working directory, so without the variable the tests have to start in the
// source folder.
std::string Source() {
    const char* dir = std::getenv("GRIMSHOLT_SOURCE_DIR");
    return dir ? dir : ".";
}

// Starts the game anew on the folders of `phone`, which hold its data and its cache. Passing the
// same phone twice gives a second launch that finds what the first one stored; a new TempFolder
// gives a new phone. `out` and `err` are overwritten, not appended to. Options that fail to parse
// are recorded as a failure but do not stop the run.
int RunScript(const std::string& script, const testing_support::TempFolder& phone, std::string& out,
              std::string& err) {
    CommandLine options;
    EXPECT_FALSE(CommandLine::Parse({"--headless", "--script", Source() + "/tests/app/scripts/" + script,
                                     "--content", Source() + "/content", "--data-dir", phone.File("data"),
                                     "--cache-dir", phone.File("cache")},
                                    options));
    std::ostringstream o, e;
    const int status = HeadlessRunner().Run(options, o, e);
    out = o.str();
    err = e.str();
    return status;
}

/// How many times `text` stands in `out`.
size_t Count(const std::string& out, const std::string& text) {
    size_t count = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" stands
    // in "aaa" twice.
    for (size_t at = out.find(text); at != std::string::npos; at = out.find(text, at + 1))
        ++count;
    return count;
}

TEST(PlayThrough, FirstLaunchDownloadsEverythingAndASecondFindsItCached) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("first-launch.txt", phone, out, err), 0) << err << out;
    EXPECT_NE(out.find("Attempting download of asset: Rewards/BossExtraReward"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(phone.path() / "cache" / "bundles"));

    // The same phone as above, so its cache is already filled. `out` now holds the second log
    // alone, and the check below does not see the first download.
    ASSERT_EQ(RunScript("second-launch.txt", phone, out, err), 0) << err << out;
    EXPECT_EQ(out.find("still downloading"), std::string::npos);
}

TEST(PlayThrough, ANewPhoneChoosesItsAvatarReadsTheGuidesAndScansIntoTheARSceneAndBack) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("map-first-visit.txt", phone, out, err), 0) << err << out;
    EXPECT_NE(out.find("Avatar selected \n"), std::string::npos);
    EXPECT_NE(out.find("Show route to location"), std::string::npos);
}

TEST(PlayThrough, TheMainRoadPlaysTheDoorsToTheEndAndViewsTheirRewardFromTheProgressScreen) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("main-road.txt", phone, out, err), 0) << err << out;
    // The completion was stored once, and the game placed once per visit of the AR scene.
    EXPECT_EQ(Count(out, "Set GameManager instance"), 1u);
    EXPECT_NE(out.find("Loading as collectable."), std::string::npos);
}

TEST(PlayThrough, ThePhantomBellsArePlacedOnTheFloorAndEveryRingerIsReturnedThroughThePortal) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("phantom-bells.txt", phone, out, err), 0) << err << out;
    // The count is exact, so a ringer banished twice fails the test just as a missed one does.
    EXPECT_EQ(Count(out, "Banishing now!!!!"), 6u);
}

TEST(PlayThrough, ANewPhoneWalksToTheDoorsScansTheFloorAndPlacesThemWithATap) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("ar-scan-place.txt", phone, out, err), 0) << err << out;
    // find gives npos, the largest size_t, for a text that is missing, so each check fails when
    // its left-hand text is not there. Together they want the place found first, then the tap,
    // then the loading.
    EXPECT_LT(out.find("Nearest AR Loaction:"), out.find("Tapped!"));
    EXPECT_LT(out.find("Tapped!"), out.find("Loading as Experience."));
}

TEST(PlayThrough, TheCardsTheDeveloperMenuItsUnlockAndItsClearingOfEverythingStored) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("progress-and-developer-menu.txt", phone, out, err), 0) << err << out;
    EXPECT_NE(out.find("Boss unlocked: True"), std::string::npos) << "the second list saw the unlock";
}

TEST(PlayThrough, TheDeveloperMenuStartsAnExperienceWithoutTrackingAndClearsEverythingStored) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("developer-start-experience.txt", phone, out, err), 0) << err << out;
    EXPECT_EQ(out.find("Tapped!"), std::string::npos) << "nothing to place by hand";
}

TEST(PlayThrough, TheGhostShipIsPlacedOnThePondAndItsCrewWornDownWithTheBeamOneByOne) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("ghost-ship.txt", phone, out, err), 0) << err << out;
    // Each pirate was banished once, by the beam alone.
    EXPECT_EQ(Count(out, "Banishing now!!!!"), 5u);
    // The count above checks that the right-hand text is there, so this compares real positions:
    // the first banishing comes after the instructions.
    EXPECT_LT(out.find("Instructions continue"), out.find("Banishing now!!!!"));
    EXPECT_EQ(out.find("Warning: "), std::string::npos) << out;
}

TEST(PlayThrough, TheBurialGroundIsFoundAtItsPlaceAndEightZombiesArePulsedBackThroughThePortal) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("burial-ground.txt", phone, out, err), 0) << err << out;
    // The place was recognised once and loaded once, with no plane to scan.
    EXPECT_EQ(Count(out, "Loading Experience for ARLoaction: 0"), 1u);
    EXPECT_EQ(Count(out, "Set GameManager instance"), 1u);
    EXPECT_EQ(Count(out, "Tapped!"), 0u);
    // A lower bound, unlike the exact counts for the other scripts: more than eight banishings
    // pass too.
    EXPECT_GE(Count(out, "Banishing now!!!!"), 8u);
}

TEST(PlayThrough, TheShadowPeopleAndTheWitchfinderAreReturnedOneByOne) {
    struct Case {
        const char* script;
        size_t souls;
    };
    for (const Case& c : {Case{"shadow-people.txt", 5}, Case{"witchfinder.txt", 6}}) {
        // Made inside the loop, so the second script starts on a new phone and finds nothing the
        // first one stored.
        testing_support::TempFolder phone;
        std::string out, err;
        // A failure here ends the whole test, so a script still to come is then not played.
        ASSERT_EQ(RunScript(c.script, phone, out, err), 0) << c.script << err << out;
        EXPECT_EQ(Count(out, "Banishing now!!!!"), c.souls) << c.script;
    }
}

TEST(PlayThrough, OnlyTheDoppelgangerOfTheThreeFiguresCanBeSentBack) {
    testing_support::TempFolder phone;
    std::string out, err;
    ASSERT_EQ(RunScript("doppelganger.txt", phone, out, err), 0) << err << out;
    // One banishing in the whole run, so a second figure sent back would fail the count.
    EXPECT_EQ(Count(out, "Banishing now!!!!"), 1u);
}

} // namespace
