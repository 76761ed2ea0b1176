// The beam weapon: its end point, its damage hits with their cool-down that wear a skeleton pirate of
// the shipped ghost ship down until it is banished, and its sounds.

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/Scripts/Beam/BeamAudio.h"
#include "game/Scripts/Beam/BeamSetEnd.h"
#include "tests/game/GhostShipFixture.h"

using namespace engine;
using Tovik::Beam::BeamAudio;
using Tovik::Beam::BeamSetEnd;

namespace {

class Beam : public testing_support::GhostShipFixture {
protected:
    Beam() {
        aim = beam->AddComponent<BeamSetEnd>();
        aim->hitOffset = 0.05f;
        GameObject* endObject = GameObject::Create("BeamEnd");
        endObject->transform().SetParent(&beam->transform(), false);
        endObject->transform().SetLocalPosition({0, 0, 10});
        end = &endObject->transform();
        aim->beamTargetTransform = end;
    }
    /// Plays past the cards, waits for crew member k to roam, aims at it and touches the screen, which
    /// switches the beam on; false when it never roams.
    bool HoldOnRoaming(int k) {
        StartPlay();
        if (!UntilRoaming(k))
            return false;
        Aim(k);
        Input::Feed().TouchDown(0, {540, 600});
        Frames(1);
        return beam->activeSelf();
    }
    int Shown() const {
        for (int k = 1; k <= 5; ++k)
            if (Crew(k)->activeSelf())
                return k;
        return 0;
    }

    BeamSetEnd* aim = nullptr;
    Transform* end = nullptr;
};

TEST_F(Beam, TheEndPointGoesToTheHitPulledBackAndStaysWhenNothingIsHit) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetPosition({0, 1.5f, 3});
    wall->AddComponent<BoxCollider>()->size = {2, 2, 0.2f};
    beam->SetActive(true);
    Frames(1);
    EXPECT_NEAR((end->position() - Vector3(0, 1.5f, 2.85f)).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(aim->hasHit());
    EXPECT_EQ(aim->lastHit().gameObject(), wall);

    camera->transform().SetEulerAngles({-60, 0, 0}); // up at the sky
    Frames(3);
    EXPECT_NEAR((end->localPosition() - Vector3(0, 0, 2.85f)).Magnitude(), 0,
                1e-3f); // kept, following the camera
    EXPECT_EQ(aim->lastHit().gameObject(), wall);

    camera->transform().SetEulerAngles({0, 0, 0});
    aim->maxBeamDistance = 2; // the wall is beyond reach
    Frames(1);
    EXPECT_NEAR((end->localPosition() - Vector3(0, 0, 2.85f)).Magnitude(), 0, 1e-3f);
}

TEST_F(Beam, HeldOnAPirateItLandsOneHitASecondAndTheFourthBanishesIt) {
    ASSERT_TRUE(PlaceShip());
    const int k = Shown();
    ASSERT_TRUE(HoldOnRoaming(k));
    Tovik::Games::Banishable* pirate = Health(k);
    // The camera follows the pirate as it walks, as a player holding the beam on it does.
    auto track = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) {
            Aim(k);
            Frames(1);
        }
    };
    EXPECT_FLOAT_EQ(pirate->banishHealth, 100);
    track(1.0f / 60);
    EXPECT_FLOAT_EQ(pirate->banishHealth, 75);
    EXPECT_EQ(aim->lastHit().gameObject(), Crew(k));
    // The end point sits on the pirate's capsule, 5 cm before where the ray met it.
    EXPECT_NEAR((end->position() - aim->lastHit().point).Magnitude(), 0.05f, 1e-3f);
    track(0.15f);
    EXPECT_EQ(Crew(k)->GetComponent<Animator>()->currentStateName(), "Damage");
    track(0.75f);
    EXPECT_FLOAT_EQ(pirate->banishHealth, 75); // one hit in the first second
    track(0.15f);
    EXPECT_FLOAT_EQ(pirate->banishHealth, 50);
    track(1);
    EXPECT_FLOAT_EQ(pirate->banishHealth, 25);
    track(1.1f);
    EXPECT_FLOAT_EQ(pirate->banishHealth, 0);
    EXPECT_EQ(log.Count("Banishing now!!!!"), 1);
    EXPECT_EQ(Roamer(k)->state, RoamingAI::State::Banished);
    pirate->damageCooldown = 0;
    pirate->DoBanishDamage(); // a fifth hit finds no health left
    EXPECT_FLOAT_EQ(pirate->banishHealth, 0);
    EXPECT_FLOAT_EQ(pirate->damageCooldown, 0);
    EXPECT_EQ(log.Count("Banishing now!!!!"), 1);
    EXPECT_EQ(log.Count("AI tapped!"), 0);
    Input::Feed().TouchUp(0, {540, 600});
    Frames(1);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(Beam, APirateWornDownWhileGettingUpIsBanishedInItsFirstRoamingFrame) {
    ASSERT_TRUE(PlaceShip());
    const int k = Shown();
    for (int i = 0; i < 600 && Roamer(k)->state != RoamingAI::State::GettingUp; ++i)
        Frames(1);
    ASSERT_EQ(Roamer(k)->state, RoamingAI::State::GettingUp);
    for (int hit = 0; hit < 4; ++hit) {
        Health(k)->damageCooldown = 0;
        Health(k)->DoBanishDamage();
    }
    ASSERT_FLOAT_EQ(Health(k)->banishHealth, 0);
    Frames(1);
    EXPECT_EQ(log.Count("Banishing now!!!!"), 0);
    for (int i = 0; i < 300 && Roamer(k)->state == RoamingAI::State::GettingUp; ++i)
        Frames(1);
    Frames(1);
    EXPECT_EQ(Roamer(k)->state, RoamingAI::State::Banished);
    EXPECT_EQ(log.Count("Banishing now!!!!"), 1);
}

TEST_F(Beam, AnUntaggedColliderIsOnlyAimedAtAndACreatureWithoutAnimatorOrRoamerLogsAndGoesOn) {
    GameObject* post = GameObject::Create("Post");
    post->transform().SetPosition({0, 1.5f, 3});
    post->AddComponent<CapsuleCollider>();
    auto* untagged = post->AddComponent<Tovik::Games::Banishable>();
    beam->SetActive(true);
    Seconds(1.5f);
    EXPECT_FLOAT_EQ(untagged->banishHealth, 100);

    post->SetTag("Banishable");
    Frames(1);
    EXPECT_FLOAT_EQ(untagged->banishHealth, 75);
    EXPECT_EQ(log.ErrorCount(), 1); // no animator to show the hit
    Seconds(3.1f);
    EXPECT_FLOAT_EQ(untagged->banishHealth, 0);
    Seconds(1);
    // One error a hit for the animator, one for the missing RoamingAI however long it waits.
    EXPECT_EQ(log.Count(LogLevel::Error, {"has no animator"}), 4);
    EXPECT_EQ(log.Count(LogLevel::Error, {"has no RoamingAI"}), 1);
}

TEST_F(Beam, ItsSoundsStartWithTheBeamAndTheEndAndTheFadingLoopOutliveIt) {
    // The sources come before the component on the object, so they are enabled when it plays them.
    auto source = [&](const char* clip, bool loop) {
        auto* s = beam->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->loop = loop;
        s->clip = library.LoadAsset<AudioClip>(std::string("audio/") + clip);
        return s;
    };
    AudioSource* start = source("BeamStart", false);
    AudioSource* loop = source("BeamLoop", true);
    AudioSource* stop = source("BeamStop", false);
    auto* sounds = beam->AddComponent<BeamAudio>();
    sounds->startAudio = start;
    sounds->loopAudio = loop;
    sounds->endAudio = stop;
    beam->SetActive(true);
    EXPECT_TRUE(sounds->startAudio->isPlaying());
    EXPECT_TRUE(sounds->loopAudio->isPlaying());
    EXPECT_FALSE(sounds->endAudio->isPlaying());
    EXPECT_FLOAT_EQ(sounds->loopAudio->volume(), 0.35f);
    EXPECT_FLOAT_EQ(sounds->endAudio->volume(), 0.35f);
    Seconds(1.5f);
    EXPECT_TRUE(sounds->loopAudio->isPlaying());

    beam->SetActive(false);
    GameObject* tail = sounds->tail();
    ASSERT_TRUE(tail);
    EXPECT_EQ(tail->transform().parent(), &camera->transform());
    std::vector<AudioSource*> voices = tail->GetComponents<AudioSource>();
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_EQ(voices[0]->clip.Get(), sounds->loopAudio->clip.Get());
    EXPECT_EQ(voices[1]->clip.Get(), sounds->endAudio->clip.Get());
    EXPECT_TRUE(voices[0]->isPlaying());
    EXPECT_TRUE(voices[1]->isPlaying());
    Seconds(0.15f);
    EXPECT_GT(voices[0]->volume(), 0.01f);
    EXPECT_LT(voices[0]->volume(), 0.35f);
    Seconds(0.2f);
    EXPECT_FALSE(voices[0]->isPlaying()); // faded out in 0.3 s
    EXPECT_TRUE(voices[1]->isPlaying());
    Seconds(1);
    EXPECT_FALSE(sounds->tail()); // gone with the end sound
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << testing::PrintToString(log.Lines());
}

} // namespace
