// The trail as shipped in content/: what the game relies on the catalogue to hold.

#include "engine/content/ContentLibrary.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Utils/LatLngUtils.h"
#include "tests/game/GameTest.h"

#include <cstdlib>
#include <map>
#include <set>

using namespace engine;
using Tovik::GlobalSettings;
using Tovik::DataAssets::ARExperience;

namespace {

// Runs the game's own scenes from the shipped content, so a change to the catalogue that breaks an
// expectation of the game fails here.
class ShippedContent : public testing_support::GameTest {
protected:
    ShippedContent() {
        UseShippedContent(library);
    }
    // The settings instance is static, so it is cleared before the next test can find one from a
    // finished scene.
    ~ShippedContent() override { GlobalSettings::instance = nullptr; }
    ContentLibrary library{types};
};

TEST_F(ShippedContent, TheStartSceneHoldsTheCatalogueOfTheWholeTrail) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    ASSERT_TRUE(GlobalSettings::instance);
    EXPECT_EQ(GlobalSettings::instance->experiencePopupScanDistance, 55);
    EXPECT_FALSE(GlobalSettings::instance->overideToPromo);
    const auto& list = GlobalSettings::instance->aRExperienceList->Experiences();
    ASSERT_EQ(list.size(), 11u);

    // The expected placement mode by experience name. A renamed experience has to be renamed here
    // too, since the loop stops at a name it doesn't find.
    const std::map<std::string, ARRig::ARMode> modes = {{"Crypt of Runes", ARRig::ARMode::PlanePlacement},
                                                        {"Boss", ARRig::ARMode::PlanePlacement},
                                                        {"Burial Ground", ARRig::ARMode::ARLoaction},
                                                        {"Mummified Cat", ARRig::ARMode::PlanePlacement},
                                                        {"Music Man", ARRig::ARMode::None},
                                                        {"Unmarked Doors", ARRig::ARMode::PlanePlacement},
                                                        {"Phantom Bells", ARRig::ARMode::PlanePlacement},
                                                        {"Shadow People", ARRig::ARMode::PlanePlacement},
                                                        {"Ghost Ship", ARRig::ARMode::PlaceOnWater},
                                                        {"Doppelganger", ARRig::ARMode::PlanePlacement},
                                                        {"Witchfinder", ARRig::ARMode::PlanePlacement}};
    std::set<int> ids;
    int bosses = 0;
    for (const auto& ref : list) {
        ASSERT_TRUE(ref);
        const ARExperience& e = *ref;
        ids.insert(e.ExperienceID());
        // Checked before modes.at() below, which would throw on an unknown name.
        ASSERT_TRUE(modes.count(e.ExperienceName())) << e.ExperienceName();
        EXPECT_EQ(e.GetPreferedARMode(), modes.at(e.ExperienceName())) << e.ExperienceName();
        EXPECT_EQ(e.IsBossLevel(), e.ExperienceName() == "Boss");
        // The boss is recognised both by its name and by the ID 10, and the two must agree with
        // the flag.
        EXPECT_EQ(e.IsBossLevel(), e.ExperienceID() == 10);
        bosses += e.IsBossLevel();
        EXPECT_TRUE(e.arAsset().IsSet());
        EXPECT_TRUE(e.arCollectableRewardAsset().IsSet());
        // The extra reward belongs to the boss alone: the check fails if the boss lacks it and
        // also if another stop has one.
        EXPECT_EQ(e.arExtraCollectableRewardAsset().IsSet(), e.IsBossLevel());
        EXPECT_GT(e.GetPreviewSize().x, 0);
        EXPECT_FALSE(e.ExperienceDescription().empty());
        EXPECT_NO_THROW(e.ExperienceLocation());
    }
    EXPECT_EQ(bosses, 1);
    // The list holds eleven entries and the set has eleven values, so no ID is missing and none is
    // used twice.
    EXPECT_EQ(ids, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

// Compares the stops pair by pair for the least and greatest distance, then asks the list for the
// one nearest to the live location.
TEST_F(ShippedContent, TheStopsOfTheTrailAreAWalkApart) {
    ASSERT_TRUE(engine->LoadSceneNow(0));
    const auto& list = GlobalSettings::instance->aRExperienceList->Experiences();
    // The start values lie beyond real distances in metres, so the first pair replaces both.
    double closest = 1e9, farthest = 0;
    // The inner index starts after the outer one, so no stop is compared with itself, which would
    // give a distance of 0. Eleven stops make 11 x 10 / 2 = 55 pairs.
    for (size_t i = 0; i < list.size(); ++i)
        for (size_t j = i + 1; j < list.size(); ++j) {
            const double d = LatLngUtils::GetLatitudeLongitudeDistance(list[i]->latitude, list[i]->longitude,
                                                                       list[j]->latitude, list[j]->longitude);
            closest = std::min(closest, d);
            farthest = std::max(farthest, d);
        }
    EXPECT_GE(closest, 110.0); // two stops are never in range of the same spot (55 m each)
    EXPECT_LE(farthest, 2000.0);
    float distance = 0;
    // The call returns the stop and writes its distance into the second argument. The bound below
    // shows that the live location starts near the trail.
    ARExperience* nearest = GlobalSettings::instance->aRExperienceList->GetNearestExperience(
        GlobalSettings::instance->aRExperienceList->liveLocation(), distance);
    ASSERT_NE(nearest, nullptr);
    EXPECT_LT(distance, 1000.0f);
}

} // namespace
