/*
 * Checks an experience list's nearest-entry lookup and boss check, and the GlobalSettings object
 * that outlives a scene load. The list tests build their entries in code and pass the position in
 * as an argument; the distance comes back through a reference parameter beside the returned entry.
 * The boss check takes its answer from texts in SettingsStore, which the test writes under one key
 * per experience id. The last test loads the same scene twice and compares what is left of the two
 * GlobalSettings components.
 */
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Utils/LatLngUtils.h"
#include "tests/game/GameTest.h"

#include <limits>

using namespace engine;
using Tovik::GlobalSettings;

namespace {

class Catalogue : public testing_support::GameTest {};

TEST_F(Catalogue, NearestPicksTheClosestAndTheEarlierOfEqualDistances) {
    auto* a = Experience(0, 54.001, -5.0);
    auto* b = Experience(1, 53.999, -5.0); // as far south as a is north
    auto* c = Experience(2, 54.010, -5.0);
    auto* list = List({a, b, c});
    float distance = 0;
    // Both a and b lie 0.001 degrees from the query, so list order decides and a, the earlier one,
    // is returned.
    EXPECT_EQ(list->GetNearestExperience(LatLng(54, -5), distance), a);
    // The distance is in metres: at this latitude 0.001 degrees north is about 111.29 m.
    EXPECT_NEAR(distance, 111.29f, 0.01f);
    // From 54.009, c is 0.001 degrees away and a is 0.008, so the last entry wins here and a
    // lookup that stopped at the first would fail.
    EXPECT_EQ(list->GetNearestExperience(LatLng(54.009, -5), distance), c);
}

TEST_F(Catalogue, ASingleExperienceIsReturnedWhateverItsDistance) {
    auto* far = Experience(0, -40, 170);
    float distance = 0;
    EXPECT_EQ(List({far})->GetNearestExperience(LatLng(54, -5), distance), far);
    EXPECT_FLOAT_EQ(distance,
                    static_cast<float>(LatLngUtils::GetLatitudeLongitudeDistance(54, -5, -40, 170)));
}

TEST_F(Catalogue, TheDevelopmentListReplacesTheLiveOneEverywhere) {
    auto* live = Experience(0, 54, -5);
    auto* dev = Experience(0, 51.5, -0.1);
    auto* list = List({live}, {dev});
    list->useDevExperiences = true;
    list->dev_startLocation = Vector2(51.5f, -0.1f);
    float distance = 0;
    EXPECT_TRUE(list->useDevLocations());
    // The query is exactly the live entry's position, so live would win at distance 0 if the
    // lookup still considered it.
    EXPECT_EQ(list->GetNearestExperience(LatLng(54, -5), distance), dev);
    EXPECT_NEAR(list->devLocation().latitude(), 51.5, 1e-6);
}

TEST_F(Catalogue, AnEmptyListGivesNoExperienceAndTheLargestDistance) {
    float distance = 0;
    EXPECT_EQ(List({})->GetNearestExperience(LatLng(54, -5), distance), nullptr);
    // distance went in as 0, so this also shows that the call writes it when there is nothing to
    // find.
    EXPECT_EQ(distance, std::numeric_limits<float>::max());
}

TEST_F(Catalogue, AnEntryWithAnInvalidPositionIsSkippedWithAnError) {
    auto* bad = Experience(0, 95, -5, "Broken");
    auto* good = Experience(1, 54.5, -5);
    float distance = 0;
    // Latitude 95 is outside -90 to 90. The bad entry comes first, so the lookup has to go on past
    // it to reach the good one.
    EXPECT_EQ(List({bad, good})->GetNearestExperience(LatLng(54, -5), distance), good);
    EXPECT_TRUE(log.Contains("\"Broken\" has an invalid position", LogLevel::Error));
}

TEST_F(Catalogue, TheBossUnlocksWhenIdsZeroToNineAreAllCompleted) {
    auto* list = List({});
    EXPECT_FALSE(list->IsBossUnlocked());
    EXPECT_TRUE(log.Contains("Boss unlocked: False", LogLevel::Message));

    for (int id = 0; id <= 9; ++id)
        SettingsStore::SetString("experience:" + std::to_string(id), "True");
    // Id 10 lies just past the required range; its "False" must not keep the boss locked.
    SettingsStore::SetString("experience:10", "False");
    EXPECT_TRUE(list->IsBossUnlocked());
    EXPECT_TRUE(log.Contains("Boss unlocked: True", LogLevel::Message));

    struct Case {
        const char* text;
        bool unlocked;
    };
    // The other nine ids stay "True", so the text of id 3 alone decides each case. Letter case and
    // surrounding spaces are ignored; any other word, or no text, counts as not completed.
    for (Case c : {Case{"TRUE", true}, Case{"true", true}, Case{" True ", true}, Case{"False", false},
                   Case{"yes", false}, Case{"", false}}) {
        SettingsStore::SetString("experience:3", c.text);
        EXPECT_EQ(list->IsBossUnlocked(), c.unlocked) << '"' << c.text << '"';
        EXPECT_EQ(SettingsStore::GetString("experience:3"), c.text); // never rewritten
    }
}

TEST_F(Catalogue, TheFirstGlobalSettingsHoldsForTheWholeRun) {
    scenes.Add("Start", [](Engine& e) {
        // Being static, the value survives between loads: the first load reads 55 and then sets 20
        // for the second. A 55 seen after the reload can therefore come from the first component
        // alone.
        static float distance = 55;
        e.CreateGameObject("GlobalSettings")->AddComponent<GlobalSettings>()->experiencePopupScanDistance =
            distance;
        distance = 20; // the copy in a later load has another value
    });
    ASSERT_TRUE(engine->LoadSceneNow(0));
    GlobalSettings* first = GlobalSettings::instance.Get();
    ASSERT_NE(first, nullptr);
    engine->LoadScene(0);
    Frames(1);
    EXPECT_EQ(GlobalSettings::instance.Get(), first);
    EXPECT_EQ(GlobalSettings::instance->experiencePopupScanDistance, 55);
    auto all = Engine::FindObjectsByType<GlobalSettings>();
    EXPECT_EQ(all.size(), 1u);
    // The copy removed only itself: its object stays in the new start scene.
    GameObject* copy = nullptr;
    for (GameObject* root : engine->ActiveScene().GetRootGameObjects())
        if (root->name() == "GlobalSettings")
            copy = root;
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetComponent<GlobalSettings>(), nullptr);
    // The instance is static and would otherwise carry over into the tests that run after this
    // one.
    GlobalSettings::instance = nullptr;
}

} // namespace
