// A creature's voice: the awake sound, then one second after it ends the repeated sounds in a loop with
// their pitch shifted and a pause between them; what an empty list, a disabling and a hit before the
// voice started do.

#include "game/Scripts/AI/AISounds.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/game/GameTest.h"

#include <memory>
#include <vector>

using namespace engine;

namespace {

class AISoundsTest : public testing_support::GameTest {
protected:
    AISoundsTest() {
        AudioSettings::SetSilent(true);
        creature = GameObject::Create("Ghoul");
        voice = creature->AddComponent<AISounds>();
        voice->awakeSound = Clip("Awake", 0.5f);
        voice->repeatedSounds = {Clip("MoanA", 0.3f), Clip("MoanB", 0.4f)};
        voice->pitchShiftAmount = 0.05f;
    }

    AudioClip* Clip(const std::string& name, float seconds) {
        clips.push_back(AudioClip::FromSamples(
            name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f), 1, 1000));
        return clips.back().get();
    }
    /// Runs frames until the sound playing now (if any) has ended and the next one starts; the seconds
    /// of frames that took.
    float UntilNextClip(int maxFrames = 1200) {
        const AudioSource* source = voice->audioSource();
        int frames = 0;
        for (bool ended = !source->isPlaying(); frames < maxFrames && !(ended && source->isPlaying());
             ++frames) {
            Frames(1);
            ended = ended || !source->isPlaying();
        }
        return static_cast<float>(frames) * testing_support::kFrameTime;
    }

    std::vector<std::unique_ptr<AudioClip>> clips;
    GameObject* creature = nullptr;
    AISounds* voice = nullptr;
};

TEST_F(AISoundsTest, TheAwakeSoundPlaysThenARepeatedOneASecondAfterItEndsThenAPauseOfTwoToFourSeconds) {
    Frames(1);
    EXPECT_EQ(creature->GetComponent<AudioSource>(), nullptr) << "no source before the voice starts";
    voice->Awaken();
    AudioSource* source = voice->audioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(creature->GetComponent<AudioSource>(), source);
    EXPECT_FALSE(source->playOnAwake);
    EXPECT_FLOAT_EQ(source->volume(), 0.3f);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    EXPECT_EQ(source->clip.Get(), voice->awakeSound.Get());
    EXPECT_TRUE(source->isPlaying());

    Frames(33); // 0.55 s: the awake sound is over, the loop's second has not passed
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(voice->lastPlayed(), voice->awakeSound.Get());

    // The first repeated sound 0.5 + 1 s after the awake one started.
    const float first = 0.55f + UntilNextClip();
    EXPECT_NEAR(first, 1.5f, 2.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 12; ++i) {
        const AudioClip* played = voice->lastPlayed();
        ASSERT_TRUE(played == voice->repeatedSounds[0].Get() || played == voice->repeatedSounds[1].Get());
        EXPECT_GE(source->pitch(), 0.95f - 1e-6f);
        EXPECT_LE(source->pitch(), 1.05f + 1e-6f);
        // its length, a pause of 2..4 s, the loop's second
        const float gap = UntilNextClip();
        EXPECT_GE(gap, played->length() + 3.0f - 1.0f / 60) << i;
        EXPECT_LE(gap, played->length() + 5.0f + 2.0f / 60) << i;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AISoundsTest, DisablingEndsTheLoopAndAwakeningAgainStartsItOverOnce) {
    voice->Awaken();
    Frames(40);
    voice->SetEnabled(false);
    const AudioClip* last = voice->lastPlayed();
    Frames(600);
    EXPECT_EQ(voice->lastPlayed(), last) << "no sound once disabled";

    voice->SetEnabled(true);
    voice->Awaken();
    voice->Awaken(); // shown twice: still one voice
    EXPECT_EQ(voice->lastPlayed(), voice->awakeSound.Get());
    EXPECT_EQ(creature->GetComponents<AudioSource>().size(), 1u);
    EXPECT_NEAR(UntilNextClip(), 1.5f, 2.0f / 60);
    const float gap = UntilNextClip();
    EXPECT_GE(gap, 3.0f + 0.3f - 1.0f / 60) << "one loop, not two";
}

TEST_F(AISoundsTest, WithoutRepeatedSoundsTheVoiceEndsAfterItsAwakeSoundWithAWarning) {
    voice->repeatedSounds.clear();
    voice->Awaken();
    Frames(120);
    EXPECT_EQ(voice->lastPlayed(), voice->awakeSound.Get());
    EXPECT_TRUE(log.Contains("AISounds on Ghoul has no repeated sounds", LogLevel::Warning));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AISoundsTest, AHitSoundBeforeTheVoiceStartedIsAnErrorAndAfterItPlaysOverTheVoice) {
    voice->hitSounds = {Clip("Hit", 0.2f)};
    voice->PlayHitSound();
    EXPECT_TRUE(log.Contains("AISounds on Ghoul: a hit sound before Awaken", LogLevel::Error));
    EXPECT_EQ(voice->audioSource(), nullptr);

    log.Clear();
    voice->Awaken();
    voice->PlayHitSound();
    EXPECT_EQ(voice->audioSource()->clip.Get(), voice->awakeSound.Get()) << "the voice goes on";
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AISoundsTest, TheVoiceGoesWithItsCreature) {
    voice->Awaken();
    Engine::Destroy(creature);
    Frames(400);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
