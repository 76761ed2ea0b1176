// The ghost ship on the shipped content: the crew hidden and three released at placement, the counter
// per arrival and the releases that follow, the completion, the reset, and the beam while play is
// allowed only.

#include "engine/device/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "game/Scripts/Games/GamePortal.h"
#include "tests/game/GhostShipFixture.h"

using namespace engine;
using Tovik::Games::GamePhase;

namespace {

class GhostShip : public testing_support::GhostShipFixture {};

TEST_F(GhostShip, ThePlacedShipHidesItsCrewReleasesThreeAndShowsTheScanCard) {
    ASSERT_TRUE(PlaceShip());
    Frames(1);
    EXPECT_EQ(log.Count("Set GameManager instance"), 1);
    EXPECT_EQ(ship->crew.size(), 5u);
    EXPECT_EQ(ActiveCrew(), 3);
    EXPECT_EQ(Counter(), "Skeleton pirates returned\n0/5");
    EXPECT_EQ(root->transform().Find("GameCanvas/Card/Title")->gameObject().GetComponent<UiText>()->text,
              "Ghost Ship");
    EXPECT_EQ(root->transform().GetChild(0)->localEulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(ship->aRRig.Get(), rig);
    // The crew stand on the deck across the view, 3 to 5 m from the camera, and only the crew can be
    // hit there: the ship and the water have no colliders.
    for (int k = 1; k <= 5; ++k) {
        const float d = (Crew(k)->transform().position() - camera->transform().position()).Magnitude();
        EXPECT_GT(d, 3) << k;
        EXPECT_LT(d, 5) << k;
        EXPECT_TRUE(Crew(k)->CompareTag("Banishable"));
    }
    // The water gets its wave parameters; the visual rocks, the deck does not.
    auto* water = root->transform().Find("World/Water")->gameObject().GetComponent<Renderer>();
    EXPECT_FLOAT_EQ(water->sharedMaterial()->GetFloat("_WaveAmplitude"), 3);
    Seconds(3);
    Transform* visual = root->transform().Find("World/Ship/ShipVisual");
    EXPECT_GT(Quaternion::Angle(visual->localRotation(), Quaternion::Identity()), 0.01f);
    EXPECT_EQ(root->transform().Find("World/Ship/Deck")->localRotation(), Quaternion::Identity());
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << testing::PrintToString(log.Lines());
}

TEST_F(GhostShip, EachArrivalCountsAndReleasesOneMoreUntilTheFifthCompletes) {
    ASSERT_TRUE(PlaceShip());
    StartPlay();
    EXPECT_EQ(log.Count("Instructions continue"), 1);
    EXPECT_TRUE(Shown("GameCanvas/BottomToolbar"));
    std::vector<int> arrived;
    auto nextShown = [&] {
        for (int k = 1; k <= 5; ++k)
            if (Crew(k)->activeSelf() && !Health(k)->banished)
                return k;
        return 0;
    };
    for (int n = 1; n <= 4; ++n) {
        const int k = nextShown();
        ASSERT_NE(k, 0);
        Arrive(k);
        arrived.push_back(k);
        EXPECT_EQ(Counter(), "Skeleton pirates returned\n" + std::to_string(n) + "/5");
        EXPECT_EQ(ActiveCrew(), std::min(3 + n, 5)) << n; // arrived ones are hidden later, by the portal
        EXPECT_EQ(ship->gamePhase, GamePhase::Game1);
    }
    Arrive(nextShown());
    EXPECT_EQ(Counter(), "Skeleton pirates returned\n5/5");
    EXPECT_EQ(ship->gamePhase, GamePhase::End);
    EXPECT_TRUE(Shown("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_EQ(log.Count("Boss unlocked: False"), 2);
    EXPECT_EQ(SettingsStore::GetString("experience:7"), "True");
}

TEST_F(GhostShip, TwoArrivalsInOneFrameReleaseTwoAndAResetShowsZeroButKeepsTheCount) {
    ASSERT_TRUE(PlaceShip());
    StartPlay();
    std::vector<int> shown;
    for (int k = 1; k <= 5; ++k)
        if (Crew(k)->activeSelf())
            shown.push_back(k);
    ASSERT_EQ(shown.size(), 3u);
    Arrive(shown[0]);
    Arrive(shown[1]);
    EXPECT_EQ(Counter(), "Skeleton pirates returned\n2/5");
    EXPECT_EQ(ActiveCrew(), 5);

    ship->OnReset();
    EXPECT_EQ(Counter(), "Skeleton pirates returned\n0/5");
    EXPECT_EQ(ship->gamePhase, GamePhase::ScanArea);
    EXPECT_EQ(ActiveCrew(), 5); // nobody is hidden again
    Arrive(shown[2]);
    EXPECT_EQ(Counter(), "Skeleton pirates returned\n3/5");
}

TEST_F(GhostShip, TheBeamIsOnWhileTheScreenIsTouchedInPlayOnlyAndGoesOutAtTheEnd) {
    ASSERT_TRUE(PlaceShip());
    Frames(1);
    Input::Feed().TouchDown(0, {540, 600});
    Frames(2);
    EXPECT_FALSE(beam->activeSelf()); // the scan card is up
    Input::Feed().TouchUp(0, {540, 600});
    Frames(2);
    StartPlay();
    EXPECT_FALSE(beam->activeSelf());

    Input::Feed().TouchDown(0, {540, 600});
    Frames(2);
    EXPECT_TRUE(beam->activeSelf());
    Input::Feed().TouchUp(0, {540, 600});
    Frames(2);
    EXPECT_FALSE(beam->activeSelf());

    Input::Feed().MouseDown(0, {540, 600}); // the primary mouse button fires it too
    Frames(2);
    EXPECT_TRUE(beam->activeSelf());
    ship->gameUI->helpButton->Click(); // a card again: play is not allowed
    Frames(2);
    EXPECT_FALSE(beam->activeSelf());
    Input::Feed().MouseUp(0, {540, 600});
    Frames(1);
    ship->gameUI->gameInstructions.continueButton->Click();
    Frames(1);

    Input::Feed().TouchDown(0, {540, 600});
    Frames(2);
    ASSERT_TRUE(beam->activeSelf());
    for (int k = 1; k <= 5; ++k) {
        for (int j = 1; j <= 5; ++j)
            if (Crew(j)->activeSelf() && !Health(j)->banished) {
                Arrive(j);
                break;
            }
    }
    ASSERT_EQ(ship->gamePhase, GamePhase::End);
    Frames(1);
    EXPECT_FALSE(beam->activeSelf()); // held at the completion, out behind the end screen
    Input::Feed().TouchUp(0, {540, 600});
    Frames(1);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

} // namespace
