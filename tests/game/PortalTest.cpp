// The banish portal and banishable creatures: the look test, the creatures drawn in and their
// arrivals, the explosion, and the banish motion from a creature's tap to its arrival.

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/Scripts/Games/Banishable.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using Tovik::Games::Banishable;
using Tovik::Games::GameManager;
using Tovik::Games::GamePortal;

namespace {

/// A game that counts the portal's arrivals, as the banishing games do.
class CountingGame : public GameManager {
public:
    void OnBanishCompleted() override { ++arrivals; }
    int arrivals = 0;
};

class Portal : public testing_support::GameFixture {
protected:
    Portal() {
        types.Component<CountingGame, GameManager>("CountingGame");
        game = Build<CountingGame>();
        portal->explosionEffect = Child(&portal->gameObject(), "PortalExplosion", false);
        Place();
        Frames(1);
    }
    /// A creature at `position`, its visible body a child that the portal's explosion hides.
    Banishable* Creature(const char* name, Vector3 position) {
        GameObject* go = Child(&portal->transform().parent()->gameObject(), name);
        go->transform().SetPosition(position);
        go->AddComponent<SphereCollider>()->radius = 0.3f;
        auto* creature = go->AddComponent<Banishable>();
        creature->objectToDisable = Child(go, "Body");
        return creature;
    }
    int Explosions() const {
        int n = 0;
        // The inactive original is a child with the same name as its copies, so only active ones
        // are counted.
        for (Transform* child : portal->transform().Children(true))
            n += child->gameObject().name() == "PortalExplosion" && child->gameObject().activeSelf();
        return n;
    }
    CountingGame* game = nullptr;
};

TEST_F(Portal, IsLookedAtOnlyWhenTheFirstThingTheLookTestTouchesIsThePortal) {
    EXPECT_TRUE(portal->isLookedAt); // tested at once when enabled
    Look(90);
    // One second leaves time for the look test to run again after the view has turned.
    Frames(60);
    EXPECT_FALSE(portal->isLookedAt);
    Look(0);
    Frames(60);
    EXPECT_TRUE(portal->isLookedAt);
    // The portal's collider is a trigger, so the look test has to count triggers as hits.
    EXPECT_TRUE(portal->gameObject().GetComponent<BoxCollider>()->isTrigger);

    GameObject* blocker = GameObject::Create("Blocker");
    // The portal stands at z = 5, so a box at 2.5 is in front of it and is touched first.
    blocker->transform().SetPosition(Vector3(0, 0, 2.5f));
    blocker->AddComponent<BoxCollider>();
    Frames(60);
    EXPECT_FALSE(portal->isLookedAt);
}

TEST_F(Portal, WithTheDefaultDistancesAListedCreatureShrinksFarOffAndArrivesNearAtOnce) {
    portal->banishShrinkStartDistance = 0;
    portal->banishShrinkEndDistance = 8;
    Banishable* far = Creature("Far", Vector3(0, 0, 15));
    Banishable* near = Creature("Near", Vector3(0, 0, 1));
    portal->Banish(far);
    portal->Banish(near);
    Frames(1);
    // With the portal at z = 5, Far is 10 m off and Near 4 m. Near is inside the end distance of 8
    // and arrives, while Far stays listed. Far's share of the shrink, (0 - 10) / (0 - 8) = 1.25,
    // is past 1, so it already has its end scale.
    EXPECT_EQ(far->transform().localScale(), far->endScale);
    EXPECT_FLOAT_EQ(far->distance, 10);
    EXPECT_FALSE(far->banished);
    EXPECT_TRUE(near->banished);
    EXPECT_EQ(game->arrivals, 1);
}

TEST_F(Portal, ACreatureShrinksBetweenTheTwoDistancesAndSpinsAboutItsOwnZ) {
    portal->banishShrinkStartDistance = 3;
    portal->banishShrinkEndDistance = 1;
    Banishable* creature = Creature("Ghost", Vector3(0, 0, 3)); // 2 m off: halfway
    portal->Banish(creature);
    Frames(30);
    // Between 3 m and 1 m, a creature at 2 m is (3 - 2) / (3 - 1) = 0.5 of the way from start to
    // end scale.
    const Vector3 half = (creature->startScale + creature->endScale) * 0.5f;
    EXPECT_NEAR(creature->transform().localScale().x, half.x, 1e-4);
    // Thirty frames are half a second, which at this rate makes 30 degrees.
    EXPECT_NEAR(creature->transform().localEulerAngles().z, 30, 1e-2); // 60 degrees a second
}

TEST_F(Portal, ArrivalsAreReportedOncePerCreatureInListOrder) {
    // Both creatures are 1 m from the portal at z = 5, so they arrive in the same frame and the
    // list decides the order.
    portal->banishShrinkEndDistance = 3;
    Banishable* a = Creature("A", Vector3(0, 0, 4));
    Banishable* b = Creature("B", Vector3(0, 0, 6));
    std::vector<std::string> order;
    a->OnBanish.AddListener([&] { order.push_back("A"); });
    b->OnBanish.AddListener([&] { order.push_back("B"); });
    portal->onBanishCompleted.AddListener([&] { order.push_back("portal"); });
    portal->Banish(a);
    portal->Banish(b);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "portal", "B", "portal"}));
    EXPECT_EQ(game->arrivals, 2);

    portal->Banish(a); // handed over again: already arrived
    Frames(10);
    EXPECT_EQ(game->arrivals, 2);
}

TEST_F(Portal, AnArrivalShowsAnExplosionThatGoesAfter12SecondsAndHidesTheCreatureAfter2) {
    portal->banishShrinkEndDistance = 3;
    Banishable* creature = Creature("Ghost", Vector3(0, 0, 4));
    portal->Banish(creature);
    Frames(1);
    EXPECT_EQ(Explosions(), 1);
    EXPECT_TRUE(creature->objectToDisable->activeSelf());
    // The arrival was in the first frame. After 116 frames, 1.93 s, the body still shows; after
    // 126, 2.1 s, it is hidden. The explosion is checked the same way around 12 s, or 720 frames:
    // there at 716 and gone at 736.
    Frames(115);
    EXPECT_TRUE(creature->objectToDisable->activeSelf());
    Frames(10);
    EXPECT_FALSE(creature->objectToDisable->activeSelf());
    Frames(590);
    EXPECT_EQ(Explosions(), 1);
    Frames(20);
    EXPECT_EQ(Explosions(), 0);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Portal, AListedCreatureWhoseObjectIsGoneIsDroppedWithNoArrival) {
    portal->banishShrinkEndDistance = 3;
    Banishable* gone = Creature("Gone", Vector3(0, 0, 4));
    Banishable* stays = Creature("Stays", Vector3(0, 0, 20));
    portal->Banish(gone);
    portal->Banish(stays);
    // The list is left with a reference to a destroyed object, which the portal has to drop.
    // `gone` must not be used after this.
    Engine::DestroyImmediate(&gone->gameObject());
    Frames(2);
    EXPECT_EQ(game->arrivals, 0);
    ASSERT_EQ(portal->banishables.size(), 1u);
    EXPECT_EQ(portal->banishables[0].Get(), stays);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(Portal, ATapBanishesACreatureThatFloatsUpIsHandedOverAndArrives) {
    portal->banishShrinkStartDistance = 3;
    portal->banishShrinkEndDistance = 0.3f;
    Banishable* creature = Creature("Ghost", Vector3(0, 0, 2));
    creature->clickBanish = true;
    creature->moveToPortalDuration = 4;
    auto* animator = creature->gameObject().AddComponent<Animator>();
    (void)animator;
    int started = 0, handed = 0;
    creature->OnBanishStart.AddListener([&] { ++started; });
    creature->OnBeforeBanish.AddListener([&] { ++handed; });

    creature->OnPointerDown({});
    EXPECT_EQ(started, 1);
    Frames(89); // 1.5 s: the rise begins
    EXPECT_NEAR(creature->transform().position().y, 0, 1e-4);
    // 89 + 62 = 151 frames make 2.52 s, so the rise of 0.5 m fills the second from 1.5 s to 2.5 s.
    Frames(62);                                                   // just past 2.5 s: risen and handed over
    EXPECT_NEAR(creature->transform().position().y, 0.5f, 0.01f); // the flight has just begun
    EXPECT_EQ(handed, 1);
    EXPECT_EQ(portal->banishables.size(), 1u);
    int frames = 0;
    // The limit of 600 frames keeps a creature that never arrives from hanging the test.
    while (!creature->banished && frames < 600) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(creature->banished);
    // The flight lasts 4 s, but the arrival counts from 0.3 m away, so it comes before the 240
    // frames are over.
    EXPECT_LT(frames, 4 * 60);
    EXPECT_EQ(game->arrivals, 1);
}

TEST_F(Portal, ABanishWithoutAPortalLogsAnErrorAndTheCreatureStays) {
    Banishable* creature = Creature("Ghost", Vector3(0, 0, 2));
    Engine::DestroyImmediate(portal);
    creature->Banish();
    // Five seconds run well past the 2.5 s at which the creature would be handed over, and the
    // position below shows that it has not risen either.
    Frames(300);
    EXPECT_EQ(log.Count(LogLevel::Error, {"no banish portal"}), 1);
    EXPECT_EQ(creature->transform().position(), Vector3(0, 0, 2));
}

TEST_F(Portal, LeavingTheSceneDuringTheBanishAndAfterAnArrivalLogsNoError) {
    scenes.Add("Start", [](Engine&) {});
    portal->banishShrinkStartDistance = 3;
    portal->banishShrinkEndDistance = 0.3f;
    // With a flight of 2 s after the hand-over at 2.5 s, the arrival comes by about frame 270.
    // Leaving at 300 therefore falls within the 2 s before the body is hidden, and leaving at 400
    // comes after that, while the explosion still shows.
    for (int leaveAt : {60, 130, 300, 400}) { // rising, flying, hide pending, explosion pending
        Banishable* creature = Creature("Ghost", Vector3(0, 0, 2));
        creature->moveToPortalDuration = 2;
        creature->Banish();
        Frames(leaveAt);
        engine->LoadScene(0);
        // Fifteen seconds are longer than the 12 s an explosion lasts, so whatever was still
        // waiting would have come due.
        Frames(900);
        EXPECT_EQ(log.ErrorCount(), 0) << leaveAt;
        // The next round plays in a fresh copy of the content.
        Tovik::Games::GameManager::instance = nullptr;
        // Both static instances are cleared before the rebuild, so the next round does not go
        // through pointers into the scene that was left.
        Tovik::Games::GamePortal::instance = nullptr;
        game = Build<CountingGame>();
        portal->explosionEffect = Child(&portal->gameObject(), "PortalExplosion", false);
        Place();
        Frames(1);
    }
}

} // namespace
