/*
 * Drives a MusicManager through its fades and its single-instance rule, judging each by the
 * AudioSource's volume and playing state. The fixture builds the player with silent output, and
 * the tests advance time in frames, 60 to the second. A fade in either direction is expected to be
 * over after about 90 frames.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "game/Scripts/Managers/MusicManager.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

class Music : public testing_support::GameTest {
protected:
    Music() {
        AudioSettings::SetSilent(true);
        theme = AudioClip::FromSamples("BackgroundMusic", std::vector<float>(44100 * 20, 0.1f), 1, 44100);
        GameObject* go = GameObject::Create("MusicManager");
        // Kept inactive until the clip and the 0.8 volume are in place, since startVolume is
        // expected to hold the source's own volume.
        go->SetActive(false);
        source = go->AddComponent<AudioSource>();
        source->clip = theme.get();
        source->loop = true;
        source->SetVolume(0.8f);
        music = go->AddComponent<MusicManager>();
        go->SetActive(true);
        music->Play();
    }
    // The static pointer outlives the fixture; left set, it would still name this test's player
    // when the next one is built.
    ~Music() override { MusicManager::instance = nullptr; }
    std::unique_ptr<AudioClip> theme;
    AudioSource* source = nullptr;
    MusicManager* music = nullptr;
};

TEST_F(Music, FadingOutStopsTheMusicAndFadingInBringsItBack) {
    EXPECT_FLOAT_EQ(music->startVolume, 0.8f);
    music->FadeOut();
    Frames(45);
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.8f);
    Frames(46);
    EXPECT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying());

    music->FadeIn();
    Frames(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), 0.1f);
    Frames(90);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Music, AFadeInDuringAFadeOutIsNotStoppedByIt) {
    music->FadeOut();
    Frames(30); // leaving the music game half a second after it faded the music out
    music->FadeIn();
    // Three seconds outlast the 60 frames or so the fade-out had left, so a fade-out still running
    // would have stopped the source by now.
    Frames(180);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(Music, ASecondMusicPlayerRemovesItsWholeObject) {
    GameObject* copy = GameObject::Create("MusicManager");
    copy->AddComponent<AudioSource>();
    Ref<GameObject> handle = copy;
    copy->AddComponent<MusicManager>();
    EXPECT_FALSE(handle);
    EXPECT_EQ(MusicManager::instance.Get(), music);
    EXPECT_EQ(music->gameObject().scene().name(), "DontDestroyOnLoad");
}

} // namespace
