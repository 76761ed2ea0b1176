// The unmarked doors memory game, on the shipped content: the pairs, the tap lock and its timings,
// the glows, the sinking doors and the completion, and leaving the scene in the middle of each
// delayed call.

#include "engine/anim/TimelinePlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/device/SettingsStore.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/Scripts/Games/UnmarkedDoors/DoorMaterialSetter.h"
#include "game/Scripts/Games/UnmarkedDoors/OnDoorTap.h"
#include "game/Scripts/Games/UnmarkedDoors/UnmarkedDoorsManager.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using Tovik::Games::GameManager;
using Tovik::Games::GamePhase;
using Tovik::Games::OnDoorTap;
using Tovik::Games::UnmarkedDoorsManager;

namespace {

class Doors : public testing_support::GameFixture {
protected:
    // If the shipped template cannot be loaded, doors stays null instead of the constructor
    // failing; that is why the tests begin with ASSERT_TRUE(doors), before any helper follows
    // root.
    Doors() {
        UseShippedContent(library);
        const ContentTemplate* content = library.LoadTemplate("experiences/UnmarkedDoors");
        if (!content)
            return;
        root = content->Instantiate();
        doors = root ? root->GetComponent<UnmarkedDoorsManager>() : nullptr;
    }

    Transform* Ring() const { return root->transform().Find("World/DoorRing"); }
    // The result of Find is dereferenced at once, so the name must be that of a door directly
    // under the ring.
    GameObject* Door(const char* name) const { return &Ring()->Find(name)->gameObject(); }
    bool Glowing(const char* door) const {
        return Door(door)->transform().Find("Glow")->gameObject().activeSelf();
    }
    std::string Counter() const {
        return root->transform()
            .Find("GameCanvas/BottomToolbar/Counter")
            ->gameObject()
            .GetComponent<UiText>()
            ->text;
    }
    /// A press on the door's collider.
    void Tap(const char* door) {
        // Calls the handler directly, without camera, ray or input, so a tap takes effect before
        // the next line of the test. The touch test near the end goes the whole way through the
        // input.
        Door(door)->transform().Find("Hit")->gameObject().GetComponent<OnDoorTap>()->OnPointerDown({});
    }
    TimelinePlayer* Knock(const char* door) const {
        return Door(door)->transform().Find("Knock")->gameObject().GetComponent<TimelinePlayer>();
    }
    Button* UiButton(const char* path) const { return ButtonBelow(*root, path); }
    /// Begin and both Game1 cards, as the player does; play is allowed afterwards.
    void StartPlay() { PressThroughCards(*root, 2); }

    // Initialised before the constructor's body runs, which loads the content from it.
    ContentLibrary library{types};
    GameObject* root = nullptr;
    UnmarkedDoorsManager* doors = nullptr;
};

TEST_F(Doors, ThePlacedContentShowsTheScanCardAndTheCounterAtZero) {
    ASSERT_TRUE(doors);
    Frames(1);
    EXPECT_EQ(log.Count("Set GameManager instance"), 1);
    EXPECT_EQ(Counter(), "Matched Doors\n0/3");
    EXPECT_EQ(root->transform().Find("GameCanvas/Card/Title")->gameObject().GetComponent<UiText>()->text,
              "Unmarked Doors");
    EXPECT_EQ(root->transform().GetChild(0)->localEulerAngles(), Vector3(0, 90, 0));
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(Doors, ThePortalIsAloneOnItsLayerAndItsExplosionBurstsAndGoes) {
    ASSERT_TRUE(doors);
    Frames(1);
    Tovik::Games::GamePortal* portal = Tovik::Games::GamePortal::instance.Get();
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->gameObject().layer(), LayerMask::NameToLayer("Portal"));
    // layer() is an index while the ray cast wants a bit mask, hence the shift: index 8, for
    // example, would give 256. Equality means that no other layer is in the mask.
    EXPECT_EQ(portal->raycastLayer.bits(), 1 << LayerMask::NameToLayer("Portal"));
    portal->StartPortalExplosion(-1);
    Seconds(0.4f);
    Transform* flash = nullptr;
    for (Transform* child : portal->transform().Children(false))
        if (child->gameObject().name() == "PortalExplosion")
            flash = child->Find("Flash");
    ASSERT_TRUE(flash);
    EXPECT_GT(flash->localScale().x, 0.5f);
    EXPECT_LT(flash->localScale().x, 1.5f);
    auto* sparks = flash->parent()->gameObject().GetComponent<ParticleSystem>();
    EXPECT_TRUE(sparks->isPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(sparks->isPlaying()); // the burst is over with the flash
    // Nearly 13 s after the explosion began, its object must be gone from under the portal, not
    // merely have stopped playing.
    Seconds(12);
    EXPECT_EQ(portal->transform().Children(false).size(), 2u); // the rim and the swirl
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(Doors, TheDoorsStandOnTheirCircleFacingItsCentreAsTheLayoutCommandPutsThem) {
    ASSERT_TRUE(doors);
    ASSERT_EQ(doors->doors.size(), 6u);
    // The command works in world space; the content was laid out with World unturned.
    root->transform().Find("World")->SetLocalRotation(Quaternion::Identity());
    // The shipped places are noted before SetDoorPositions overwrites them, so the loop below
    // compares the command's result with the content as it was delivered.
    std::vector<Vector3> positions;
    std::vector<Quaternion> rotations;
    for (auto& door : doors->doors) {
        positions.push_back(door->transform().localPosition());
        rotations.push_back(door->transform().localRotation());
    }
    EXPECT_EQ(doors->GetCirclePositions().size(), 6u);
    doors->SetDoorPositions();
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_LT(Vector3::Distance(doors->doors[i]->transform().localPosition(), positions[i]), 1e-3) << i;
        // A quaternion and its negative describe the same rotation, so the sign of the dot product
        // is dropped. 0.9999 allows a turn of about 1.6 degrees between the two.
        EXPECT_GT(std::abs(Quaternion::Dot(doors->doors[i]->transform().localRotation(), rotations[i])),
                  0.9999f)
            << i;
        EXPECT_NEAR(Vector3::Distance(positions[i], doors->center->localPosition()), 2, 1e-3) << i;
    }
}

TEST_F(Doors, AnAttemptIsAFirstDoorThatKeepsGlowingAndATwinThatMatches) {
    ASSERT_TRUE(doors);
    StartPlay();
    EXPECT_TRUE(root->transform().Find("GameCanvas/BottomToolbar")->gameObject().activeSelf());
    log.Clear();
    Tap("Door_A1");
    EXPECT_EQ(log.Count("Door Tapped"), 1);
    // The first door of an attempt has no partner yet and logs this line too, so one tap already
    // gives a count of 1.
    EXPECT_EQ(log.Count("Not a matching set"), 1);
    EXPECT_TRUE(Glowing("Door_A1"));
    EXPECT_EQ(doors->clickedDoor.Get(), Door("Door_A1"));

    // The lock holds for 3 s: a press meanwhile logs only the tap.
    EXPECT_TRUE(Knock("Door_A1")->isPlaying());
    // Stops 0.1 s short of the lock's end. The 0.2 s further down then brings the time to 3.1 s,
    // so the same tap on the twin is ignored first and accepted afterwards.
    Seconds(2.9f);
    Tap("Door_A2");
    EXPECT_EQ(log.Count("Door Tapped"), 2);
    EXPECT_FALSE(Glowing("Door_A2"));
    EXPECT_FALSE(Knock("Door_A2")->isPlaying());
    EXPECT_EQ(Counter(), "Matched Doors\n0/3");

    Seconds(0.2f);
    log.Clear();
    Tap("Door_A2");
    EXPECT_EQ(Counter(), "Matched Doors\n1/3");
    EXPECT_TRUE(doors->doorPairs[0].matched);
    EXPECT_EQ(log.Count("Not a matching set"), 0);
    std::vector<std::string> lines;
    for (auto& e : log.entries())
        lines.push_back(e.text);
    // The whole log of a match, in order: the tap, then the two numbers that the counter shows as
    // 1/3.
    EXPECT_EQ(lines, (std::vector<std::string>{"Door Tapped", "1", "3"}));
    EXPECT_TRUE(Door("Door_A1")->transform().parent() == Ring()); // the doors stay; the portals move out
    Transform* world = root->transform().Find("World");
    EXPECT_EQ(world->Find("BanishPortal") != nullptr, true);
}

TEST_F(Doors, AMatchedPairSinksAfter2SecondsAndIsHidden5AndAHalfSecondsAfterTheTap) {
    ASSERT_TRUE(doors);
    StartPlay();
    Tap("Door_B1");
    Seconds(3.1f);
    Tap("Door_B2");
    // Looked up directly under World, where the match has just put it; being outside the doors, it
    // is not carried down when they sink.
    GameObject* portal = &root->transform().Find("World/BanishPortal")->gameObject();
    EXPECT_TRUE(portal->activeSelf());
    // 1.9 s after the second tap, just inside the 2 s delay, so the doors must not have moved yet.
    Seconds(1.9f);
    EXPECT_NEAR(Door("Door_B2")->transform().localPosition().y, 0, 1e-4);
    Seconds(1.7f); // 3.6 s: down
    EXPECT_NEAR(Door("Door_B1")->transform().localPosition().y, -3, 1e-4);
    EXPECT_NEAR(Door("Door_B2")->transform().localPosition().y, -3, 1e-4);
    // By the time the doors are down, every particle system of the portal has stopped emitting,
    // inactive ones included.
    for (auto* p : portal->GetComponentsInChildren<ParticleSystem>(true))
        EXPECT_FALSE(p->emissionEnabled);
    EXPECT_TRUE(Door("Door_B1")->activeSelf());
    // A match holds the lock until the doors are hidden, longer than the 3 s that follow a first
    // door or a miss.
    EXPECT_TRUE(doors->IsTapLocked());
    Tap("Door_C1"); // still locked
    EXPECT_FALSE(Glowing("Door_C1"));
    Seconds(2.0f); // 5.6 s
    EXPECT_FALSE(Door("Door_B1")->activeSelf());
    EXPECT_FALSE(Door("Door_B2")->activeSelf());
    EXPECT_FALSE(doors->IsTapLocked());
    // Both remembered doors are cleared along with the lock; a leftover one would be taken for the
    // first half of the next attempt.
    EXPECT_FALSE(doors->clickedDoor);
    EXPECT_FALSE(doors->previousClickedDoor);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(Doors, AMissDarkensTheFirstDoorAtOnceAndTheSecondAfterThreeSeconds) {
    ASSERT_TRUE(doors);
    StartPlay();
    log.Clear();
    Tap("Door_A1");
    Seconds(3.2f);
    Tap("Door_B1");
    // One line from the first door and one from the miss.
    EXPECT_EQ(log.Count("Not a matching set"), 2);
    EXPECT_FALSE(Glowing("Door_A1"));
    EXPECT_TRUE(Glowing("Door_B1"));
    // The attempt is forgotten at once, although the second door goes on glowing and the lock
    // still holds.
    EXPECT_FALSE(doors->clickedDoor);
    // 2.9 s and then 3.1 s after the miss: the glow and the lock have to end together between the
    // two.
    Seconds(2.9f);
    EXPECT_TRUE(Glowing("Door_B1"));
    EXPECT_TRUE(doors->IsTapLocked());
    Seconds(0.2f);
    EXPECT_FALSE(Glowing("Door_B1"));
    EXPECT_FALSE(doors->IsTapLocked());
    // The next tap starts a new attempt.
    Tap("Door_B2");
    EXPECT_EQ(log.Count("Not a matching set"), 3);
    EXPECT_EQ(doors->clickedDoor.Get(), Door("Door_B2"));
    EXPECT_FALSE(doors->previousClickedDoor);
}

TEST_F(Doors, ATapOnAGlowingDoorPlaysItsKnockAndChangesNothingElse) {
    ASSERT_TRUE(doors);
    StartPlay();
    Tap("Door_C1");
    Transform* panel = Door("Door_C1")->transform().Find("Panel");
    const Vector3 rest = panel->localPosition();
    Seconds(0.1f);
    EXPECT_GT(Vector3::Distance(panel->localPosition(), rest), 0.005f); // the knock shakes the panel
    // 3.2 s in all since the tap, past the 3 s lock, so it is the glow and not the lock that makes
    // the next tap count for nothing.
    Seconds(3.1f);
    EXPECT_FALSE(Knock("Door_C1")->isPlaying());
    EXPECT_EQ(panel->localPosition(), rest);
    log.Clear();
    Tap("Door_C1");
    EXPECT_TRUE(Knock("Door_C1")->isPlaying());
    std::vector<std::string> lines;
    for (auto& e : log.entries())
        lines.push_back(e.text);
    // No "Not a matching set" line: the door is not compared with itself, so it can neither match
    // nor miss.
    EXPECT_EQ(lines, (std::vector<std::string>{"Door Tapped"}));
    EXPECT_FALSE(doors->IsTapLocked());
    EXPECT_EQ(doors->clickedDoor.Get(), Door("Door_C1"));
    EXPECT_FALSE(doors->previousClickedDoor);
}

TEST_F(Doors, PressesWhileACardIsShownDoNothing) {
    ASSERT_TRUE(doors);
    Frames(1);
    Tap("Door_A1"); // the scan card
    UiButton("GameCanvas/Card/BeginButton")->Click();
    Frames(1);
    Tap("Door_A1"); // the first Game1 card
    // The tap is logged before the game checks whether play is allowed, so both presses appear
    // here though neither has any effect.
    EXPECT_EQ(log.Count("Door Tapped"), 2);
    EXPECT_FALSE(Glowing("Door_A1"));
    EXPECT_FALSE(doors->clickedDoor);
    EXPECT_FALSE(root->transform().Find("GameCanvas/Card/BeginButton")->gameObject().activeSelf());
}

TEST_F(Doors, MatchingEveryPairCountsThreeAtOnceAndEndsTheGameFourSecondsLater) {
    ASSERT_TRUE(doors);
    StartPlay();
    // Each twin is tapped 3.2 s after its partner, past the 3 s lock, and the next pair starts 5.6
    // s after a match, past the 5.5 s at which the doors are hidden. After the last pair there is
    // no wait, so the times below count from its second tap.
    for (const char* pair : {"A", "B", "C"}) {
        Tap((std::string("Door_") + pair + "1").c_str());
        Seconds(3.2f);
        Tap((std::string("Door_") + pair + "2").c_str());
        if (std::string(pair) != "C")
            Seconds(5.6f);
    }
    EXPECT_EQ(Counter(), "Matched Doors\n3/3");
    // At 3.9 s the game is still running and at 4.1 s it is over, which brackets the 4 s delay.
    Seconds(3.9f);
    EXPECT_EQ(log.Count("Game Over"), 0);
    EXPECT_TRUE(Door("Door_C1")->activeSelf()); // still sinking
    Seconds(0.2f);
    EXPECT_EQ(log.Count("Game Over"), 1);
    // The end of the game brings this line twice. It says False because one completed experience
    // is not enough for the boss.
    EXPECT_EQ(log.Count("Boss unlocked: False"), 2);
    EXPECT_EQ(doors->gamePhase, GamePhase::End);
    EXPECT_TRUE(root->transform().Find("GameCanvas/EndUI/CompletedScreen")->gameObject().activeSelf());
    EXPECT_FALSE(root->transform().Find("GameCanvas/EndUI/LookAtPortalScreen")->gameObject().activeSelf());
    EXPECT_EQ(SettingsStore::GetString("experience:4"), "True");
    EXPECT_EQ(root->transform()
                  .Find("GameCanvas/EndUI/CompletedScreen/EndText")
                  ->gameObject()
                  .GetComponent<UiText>()
                  ->text,
              Tovik::Games::GameUI::kDefaultEndText);
    // Runs on to 7.1 s after the last tap, so hiding the last pair at 5.5 s takes place after the
    // game has ended and must not log an error.
    Seconds(3);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(Doors, ATouchOnADoorThroughTheCameraTapsIt) {
    ASSERT_TRUE(doors);
    StartPlay();
    Collider* hit = Door("Door_A1")->transform().Find("Hit")->gameObject().GetComponent<Collider>();
    camera->transform().SetPosition(Vector3(0, 1.5f, 0));
    camera->transform().LookAt(hit->bounds().center);
    // A frame passes after the camera is moved and before the door's centre is projected to the
    // screen point that is touched.
    Frames(1);
    const Vector3 screen = camera->WorldToScreenPoint(hit->bounds().center);
    Input::Feed().TouchDown(0, Vector2(screen.x, screen.y));
    Frames(1);
    // The release comes a frame after the press, so the two are handled apart; a count of 1 shows
    // that the release is not a second tap.
    Input::Feed().TouchUp(0, Vector2(screen.x, screen.y));
    Frames(1);
    EXPECT_EQ(log.Count("Door Tapped"), 1);
    EXPECT_TRUE(Glowing("Door_A1"));
}

/// Where the player leaves the AR scene: seconds after the first tap of an attempt (the second door
/// of the pair tapped at 3.2 s when `match`).
struct Leave {
    // Becomes part of the test's name, so it may hold letters and digits but no spaces.
    const char* name;
    bool match;
    // Marks the other two pairs as matched beforehand, so that matching C completes the game
    // without playing them.
    bool lastPair;
    // The wait begins after the last tap made: with match set, a value of 1 means 4.2 s after the
    // first door.
    float seconds;
};

class DoorsLeaving : public Doors, public ::testing::WithParamInterface<Leave> {};

TEST_P(DoorsLeaving, LeavingTheSceneInTheMiddleOfADelayedCallLogsNoError) {
    ASSERT_TRUE(doors);
    scenes.Add("Start", [](Engine&) {});
    StartPlay();
    const Leave leave = GetParam();
    if (leave.lastPair) {
        doors->doorPairs[0].matched = true;
        doors->doorPairs[1].matched = true;
    }
    Tap("Door_C1");
    if (leave.match) {
        Seconds(3.2f);
        Tap("Door_C2");
    }
    Seconds(leave.seconds);
    // Replaced after the attempt has begun, so the content is played as usual and the load that
    // follows takes index 0 from this source.
    engine->SetSceneSource(&scenes); // an empty scene in place of the start scene
    engine->LoadScene(0);
    // Longer than every delay of the game, so a call that outlived the scene would come due here
    // and show itself as an error or a "Game Over".
    Seconds(10);
    EXPECT_FALSE(GameManager::instance);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
    EXPECT_EQ(log.Count("Game Over"), 0);
}

// Each time falls inside one stage, counted from the last tap: 1.5 in the 3 s lock, 1 before the
// sinking starts at 2, 2.8 while the doors go down, 4.5 between their arrival and the hiding at
// 5.5, and 3.5 just before the end at 4.
INSTANTIATE_TEST_SUITE_P(Doors, DoorsLeaving,
                         ::testing::Values(Leave{"MissLock", false, false, 1.5f},
                                           Leave{"SinkDelay", true, false, 1},
                                           Leave{"Sinking", true, false, 2.8f},
                                           Leave{"HideDelay", true, false, 4.5f},
                                           Leave{"Completion", true, true, 3.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The doors game on a small content built in code.
class DoorsInCode : public testing_support::GameFixture {};

TEST_F(DoorsInCode, HiddenGlowsTakeTheirPairColourAndADoorOfNoPairIsIgnoredWithAWarning) {
    auto* game = Build<UnmarkedDoorsManager>({Card("A")});
    GameObject* world = &content->transform().Find("World")->gameObject();
    GameObject* ring = Child(world, "Ring");
    UnmarkedDoorsManager::DoorPair pair;
    pair.door1 = Child(ring, "D1");
    pair.door2 = Child(ring, "D2");
    pair.door1Glow = Child(pair.door1.Get(), "Glow", false);
    pair.door2Glow = Child(pair.door2.Get(), "Glow", false);
    // One particle system sits on a glow and the other a level below one, both on hidden objects.
    // The colour reaches them only if the search includes children and inactive objects.
    auto* deep = Child(pair.door2Glow.Get(), "Sparks", false)->AddComponent<ParticleSystem>();
    auto* top = pair.door1Glow->AddComponent<ParticleSystem>();
    pair.doorGlowColor = Color(0.3f, 1.0f, 0.35f, 1);
    // The pair is copied into the list, so it has to be complete by now, and the list has to be
    // set before Place, after which the colours are expected.
    game->doorPairs = {pair};
    Place();
    EXPECT_EQ(top->startColor, pair.doorGlowColor);
    EXPECT_EQ(deep->startColor, pair.doorGlowColor);

    Frames(1);
    // Takes the game past the scan card and its single game card. Before that a tap would be
    // ignored for another reason, and the warning would not be reached.
    game->OnScanComplete();
    Continue();
    Frames(1);
    GameObject* stray = Child(ring, "Stray");
    game->OnDoorTapped(stray);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"Stray", "no pair"}), 1);
    // A door of no pair must not start the lock, or the player would wait for a tap that did
    // nothing.
    EXPECT_FALSE(game->IsTapLocked());
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(DoorsInCode, ADoorLookIsOneOfItsMaterialsAndASetterWithoutMaterialsWarns) {
    GameObject* door = GameObject::Create("Door");
    door->SetActive(false);
    auto* panel = Child(door, "Panel")->AddComponent<MeshRenderer>();
    auto* frame = Child(door, "Frame")->AddComponent<MeshRenderer>();
    auto* setter = door->AddComponent<Tovik::Games::DoorMaterialSetter>();
    setter->doorRenderer = panel;
    setter->doorFrameRenderer = frame;
    // The setter picks its material on activation, by which time both renderers are assigned. With
    // an empty material list it warns once and leaves the panel without a material.
    door->SetActive(true);
    EXPECT_EQ(log.Count(LogLevel::Warning, {"Door", "no materials"}), 1);
    EXPECT_EQ(panel->sharedMaterial(), nullptr);
}

} // namespace
