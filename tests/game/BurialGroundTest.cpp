// The burial ground on the shipped content: the zombies that rise after the Game1 cards, the counter
// of returned souls (those in flight included), one more zombie per arrival until eight have come, the
// completion, the help card re-read without a second set-up, a reset that sets up again, and the pulse
// that banishes a roaming zombie it hits.

#include "engine/content/ContentLibrary.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/ParticleCollision.h"
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"
#include "game/Scripts/AI/RandomNavmeshPosition.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/BurialGround/BurialgroundManager.h"
#include "game/Scripts/Games/BurialGround/ParticleCollisionBanish.h"
#include "game/Scripts/Games/BurialGround/SonicBlaster.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using Tovik::Games::BurialgroundManager;
using Tovik::Games::GamePhase;

namespace {

// Loads the burial ground template, places it ahead of the camera and drives it through its own
// buttons, touches and simulated frames. The constructor cannot use fatal assertions, so a failed
// load leaves root and game null with the reason in loadError, and each test asserts game before
// touching anything else. The helpers look objects up by path at the time of the call, so they
// show the current scene. Waiting is done by stepping frames, 60 to the second, with a limit so
// that a stuck game fails the test instead of hanging it.
class BurialGround : public testing_support::GameFixture {
protected:
    BurialGround() {
        UseShippedContent(library);
        rig->nearest = experiences[1];
        // The player stands 5 m from the centre, as the location anchor places it.
        camera->transform().SetPosition(Vector3(0, 1.5f, 0));
        const ContentTemplate* content = library.LoadTemplateFor("experiences/BurialGround", loadError);
        if (!content)
            return;
        root = content->Instantiate();
        root->transform().SetPosition(Vector3(0, 0, 5));
        root->transform().SetEulerAngles(Vector3(0, 90, 0));
        game = root->GetComponent<BurialgroundManager>();
    }
    // Needs a loaded root and an unchanged path in the content; the returned text includes the
    // line break between caption and numbers, so comparisons have to include it too.
    std::string Counter() const {
        return root->transform()
            .Find("GameCanvas/BottomToolbar/Counter")
            ->gameObject()
            .GetComponent<UiText>()
            ->text;
    }
    Button* UiButton(const char* path) const { return ButtonBelow(*root, path); }
    void StartPlay() { PressThroughCards(*root, 2); }
    // A child without a RoamingAI gives a null entry, so callers check the pointer. The vector is
    // a snapshot: a later spawn shows up only in a new call.
    std::vector<RoamingAI*> Zombies() const {
        std::vector<RoamingAI*> out;
        for (Transform* z : root->transform().Find("World/Zombies")->Children(true))
            out.push_back(z->gameObject().GetComponent<RoamingAI>());
        return out;
    }
    /// Runs until some zombie roams; null after `limit` seconds.
    RoamingAI* NextRoaming(float limit = 10) {
        // The state is checked before a frame is run, so a zombie that already roams is returned
        // without time passing. With limit 4.1 the loop makes 246 checks.
        for (int i = 0; i < limit * 60; ++i) {
            for (RoamingAI* z : Zombies())
                if (z && z->state == RoamingAI::State::Roaming)
                    return z;
            Frames(1);
        }
        return nullptr;
    }
    /// Runs until the counter shows `text`; false after `limit` seconds.
    bool WaitCounter(const std::string& text, float limit = 12) {
        // Steps at most limit * 60 frames, 720 by default, and the comparison after the loop still
        // accepts a text that appeared in the very last one.
        for (int i = 0; i < limit * 60 && Counter() != text; ++i)
            Frames(1);
        return Counter() == text;
    }

    ContentLibrary library{types};
    std::string loadError;
    GameObject* root = nullptr;
    BurialgroundManager* game = nullptr;
};

TEST_F(BurialGround, NothingRisesBeforeTheCardsAndFourZombiesAfterThemOnTheMesh) {
    ASSERT_TRUE(game) << loadError;
    Frames(2);
    EXPECT_TRUE(root->transform().Find("World")->gameObject().GetComponent<NavMeshSurface>()->hasNavMesh());
    EXPECT_TRUE(Zombies().empty());
    StartPlay();
    EXPECT_EQ(game->gamePhase, GamePhase::Game1);
    EXPECT_TRUE(root->transform().Find("GameCanvas/BottomToolbar")->gameObject().activeSelf());
    ASSERT_EQ(Zombies().size(), 4u);
    EXPECT_EQ(game->ai.size(), 4u);
    EXPECT_EQ(Counter(), "Lost souls returned\n0/8");
    const Vector3 player = camera->transform().position();
    for (RoamingAI* z : Zombies()) {
        ASSERT_TRUE(z);
        EXPECT_EQ(
            z->randomNavmeshPosition.Get(),
            root->transform().Find("World/WanderArea")->gameObject().GetComponent<RandomNavmeshPosition>());
        // Spawning has to keep 2 m clear of the player, who stands 5 m from the centre.
        EXPECT_GE(Vector3::Distance(z->transform().position(), player), 2.0f);
        EXPECT_EQ(z->state, RoamingAI::State::Inactive);
    }
    // The two phases add up to 4.0 s at the longest; the limit of 4.1 leaves a few frames of
    // slack.
    ASSERT_TRUE(NextRoaming(4.1f)) << "at most 1.5 s lying and 2.5 s getting up";
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(BurialGround, EachArrivalCountsTheFlyingTooAndBringsOneMoreUntilEightThenCompletesOnce) {
    ASSERT_TRUE(game) << loadError;
    StartPlay();
    // Two in quick succession: when the first arrives, the second is counted on its way.
    RoamingAI* first = NextRoaming();
    ASSERT_TRUE(first);
    first->OnPointerDown({});
    EXPECT_EQ(first->state, RoamingAI::State::Banished);
    RoamingAI* second = NextRoaming();
    ASSERT_TRUE(second);
    second->OnPointerDown({});
    // The counter goes by arrived plus flying, so one arrival with another soul in flight already
    // reads 2/8.
    ASSERT_TRUE(WaitCounter("Lost souls returned\n2/8"));
    // Either of the two may land first; unequal flags only demand that exactly one has.
    EXPECT_NE(first->banishable->banished, second->banishable->banished) << "one arrived, one on its way";
    // Spawning follows arrivals and not the counter: 4 at the start plus 1 arrival makes 5,
    // although the counter says 2.
    EXPECT_EQ(game->ai.size(), 5u);
    for (int i = 0; i < 8 * 60 && !(first->banishable->banished && second->banishable->banished); ++i)
        Frames(1);
    EXPECT_EQ(first->state, RoamingAI::State::Hidden);
    EXPECT_EQ(second->state, RoamingAI::State::Hidden);
    EXPECT_EQ(game->ai.size(), 6u) << "the second arrival spawned one more";
    // The rest, one by one.
    while (game->gamePhase != GamePhase::End) {
        RoamingAI* next = NextRoaming();
        ASSERT_TRUE(next) << Counter();
        next->BanishNow();
        // Waiting for the arrival before the loop tests the phase again matters at the end: after
        // the eighth soul no zombie is left to roam, and another NextRoaming would return null and
        // fail.
        for (int i = 0; i < 12 * 60 && !next->banishable->banished; ++i)
            Frames(1);
    }
    EXPECT_EQ(Counter(), "Lost souls returned\n8/8");
    // Arrivals one to four raise the total from 4 to 8; the later four add nothing.
    EXPECT_EQ(game->ai.size(), 8u);
    EXPECT_EQ(log.Count("Boss unlocked: "), 2) << "recorded once";
    EXPECT_EQ(SettingsStore::GetString("experience:1"), "True");
    EXPECT_TRUE(root->transform().Find("GameCanvas/EndUI/LookAtPortalScreen")->gameObject().activeSelf());
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(BurialGround, TheHelpCardContinuedAgainKeepsTheZombiesAndAResetSetsUpAgain) {
    ASSERT_TRUE(game) << loadError;
    StartPlay();
    RoamingAI* first = NextRoaming();
    ASSERT_TRUE(first);
    first->BanishNow();
    ASSERT_TRUE(WaitCounter("Lost souls returned\n1/8"));
    // Four from the set-up and one for the arrival. The banished zombie stays in the list, hidden,
    // and the pointers are kept to compare identity and order after the help card, not just the
    // number.
    const std::vector<RoamingAI*> before = Zombies();
    ASSERT_EQ(before.size(), 5u);
    UiButton("GameCanvas/HelpButton")->Click();
    Frames(1);
    ASSERT_TRUE(root->transform().Find("GameCanvas/Card")->gameObject().activeSelf());
    UiButton("GameCanvas/Card/ContinueButton")->Click();
    Frames(2);
    EXPECT_EQ(Zombies(), before);
    EXPECT_EQ(Counter(), "Lost souls returned\n1/8");
    EXPECT_TRUE(root->transform().Find("GameCanvas/BottomToolbar")->gameObject().activeSelf());

    game->OnReset();
    EXPECT_EQ(Counter(), "Lost souls returned\n0/8");
    game->OnScanComplete(); // the one-shot Begin button is gone
    // Two cards have to be passed again after a reset, as in StartPlay, whereas the help card
    // above needed a single press.
    UiButton("GameCanvas/Card/ContinueButton")->Click();
    UiButton("GameCanvas/Card/ContinueButton")->Click();
    Frames(1);
    const std::vector<RoamingAI*> after = Zombies();
    // Had the five earlier zombies survived the reset, nine would be found here.
    EXPECT_EQ(after.size(), 4u) << "the old ones destroyed, four new ones";
    EXPECT_EQ(game->ai.size(), 4u);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(BurialGround, APulseFiredAtARoamingZombieBanishesItAndGoesAfterEightSeconds) {
    ASSERT_TRUE(game) << loadError;
    StartPlay();
    RoamingAI* target = NextRoaming();
    ASSERT_TRUE(target);
    auto* blaster =
        root->transform().Find("GameCanvas")->gameObject().GetComponent<Tovik::Games::SonicBlaster>();
    ASSERT_TRUE(blaster);
    const Vector3 aim = target->transform().position() + Vector3(0, 1.0f, 0);
    camera->transform().LookAt(aim);
    Frames(1);
    // Stopped so that it cannot walk out of the pulse's path during the flight.
    target->agent->SetIsStopped(true);
    // Projected anew because the zombie could still walk during the frame after the camera turned.
    // Only x and y are used; the depth passed to Fire is a fixed 0.3.
    const Vector3 pixel = camera->WorldToScreenPoint(target->transform().position() + Vector3(0, 1.0f, 0));
    // Held as a Ref because it is tested again at the end, after the object has been destroyed.
    const Ref<GameObject> pulse = blaster->Fire(Vector3(pixel.x, pixel.y, 0.3f));
    ASSERT_TRUE(pulse);
    // The engine moves the pulse's particles every frame, headless too.
    for (int i = 0; i < 60 && target->state == RoamingAI::State::Roaming; ++i)
        Frames(1);
    EXPECT_TRUE(log.Contains("Particle starting banish!"));
    EXPECT_EQ(target->state, RoamingAI::State::Banished);
    // Counted from the hit, up to a second after the shot, so the 8 s lifetime has certainly
    // passed.
    Seconds(8.1f);
    EXPECT_FALSE(pulse) << "destroyed 8 s after it was fired";
}

TEST_F(BurialGround, TheFirstTouchFiresOnceAndOnlyWhilePlayIsAllowed) {
    ASSERT_TRUE(game) << loadError;
    auto* blaster =
        root->transform().Find("GameCanvas")->gameObject().GetComponent<Tovik::Games::SonicBlaster>();
    auto pulses = [] {
        int n = 0;
        for (auto* p : Engine::FindObjectsByType<Tovik::Games::ParticleCollisionBanish>())
            n += p->gameObject().activeInHierarchy() ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(blaster);
    Frames(1);
    Input::Feed().TouchDown(1, Vector2(540, 960));
    Frames(2);
    // Lifted before play starts, so the touch further down is a new press and not one held over
    // from the card.
    Input::Feed().TouchUp(1, Vector2(540, 960));
    Frames(1);
    EXPECT_EQ(pulses(), 0) << "during the scan card";
    StartPlay();
    Input::Feed().TouchDown(1, Vector2(540, 960));
    Frames(5);
    Input::Feed().TouchDown(2, Vector2(300, 900));
    Frames(2);
    // Seven frames have run since the first press, far fewer than a pulse lives, so an extra shot
    // would still be there and raise the count.
    EXPECT_EQ(pulses(), 1) << "a held touch and a second finger do not fire again";
    // Both fingers are lifted because the feed is reached through a static call and not owned by
    // this test.
    Input::Feed().TouchUp(2, Vector2(300, 900));
    Input::Feed().TouchUp(1, Vector2(540, 960));
    Frames(2);
}

} // namespace
