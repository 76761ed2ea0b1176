/*
 * Checks how an AudioSource plays a main clip and one-shots over engine frames. MakeSource sets a
 * source up while its object is inactive and then activates it, so playOnAwake acts at that
 * moment. Play, Pause and Stop change the state at once, while playback moves on in Steps. A step
 * is 0.125 s, so the frame on which a clip ends can be counted by hand. The tests own the clips
 * through unique_ptr and give the source a plain pointer, so a clip has to live as long as its
 * playback is being checked.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "tests/audio/AudioTest.h"

using engine::AudioSource;
using engine::LogLevel;

namespace audio_test {
namespace {

class AudioSourceTest : public AudioTest {};

TEST_F(AudioSourceTest, PlayOnAwakeStartsTheClipWhenEnabledOnAnActiveObject) {
    struct Row {
        bool playOnAwake;
        bool withClip;
        bool playing;
    };
    // Both the flag and a clip are needed. The row with the flag but no clip must stay idle and
    // log no error.
    for (Row row : {Row{true, true, true}, Row{false, true, false}, Row{true, false, false}}) {
        auto clip = MakeClip(1.0);
        AudioSource* source = MakeSource([&](AudioSource& s) {
            s.playOnAwake = row.playOnAwake;
            if (row.withClip)
                s.clip = clip.get();
        });
        // Checked before any step: playback starts during activation, not on the next frame.
        EXPECT_EQ(source->isPlaying(), row.playing) << row.playOnAwake << row.withClip;
        Steps(1);
        EXPECT_EQ(source->isPlaying(), row.playing);
        EXPECT_FLOAT_EQ(source->time(), row.playing ? kStep : 0.0f);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioSourceTest, TimeAdvancesByTheUnscaledFrameTimeTimesThePitch) {
    struct Row {
        float pitch;
        int frames;
        float time;
    };
    // The time is frames * 0.125 * pitch, so 2 frames at 0.5 give 0.125. At pitch 0 the source
    // counts as playing but stays at 0.
    for (Row row : {Row{1, 3, 0.375f}, Row{2, 1, 0.25f}, Row{0.5f, 2, 0.125f}, Row{0, 4, 0}}) {
        auto clip = MakeClip(1.0);
        AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
        source->SetPitch(row.pitch);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        EXPECT_FLOAT_EQ(source->time(), 0);
        Steps(row.frames);
        EXPECT_TRUE(source->isPlaying()) << "pitch " << row.pitch;
        EXPECT_FLOAT_EQ(source->time(), row.time) << "pitch " << row.pitch;
        // Ends the playback before this row's clip is destroyed at the end of the loop body.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, TheTimeScaleDoesNotSlowPlayback) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    // At a scale of 0 scaled time stands still, so the 0.25 s reached after two steps must come
    // from unscaled time.
    engine::Time::SetTimeScale(0);
    source->Play();
    Steps(2);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsEnd) {
    auto clip = MakeClip(0.5);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    // 0.5 s is four steps. The third leaves the time at 0.375; the fourth reaches the end, which
    // stops the source and puts the time back to 0 instead of leaving it at 0.5.
    Steps(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    Steps(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipWrapsAround) {
    auto clip = MakeClip(0.5);
    AudioSource* source = MakeSource([&](AudioSource& s) {
        s.clip = clip.get();
        s.loop = true;
    });
    source->Play();
    // Five steps are 0.625 s, and taking off one length of 0.5 leaves 0.125. Four more steps are
    // exactly one round, so the time comes out the same.
    Steps(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
    Steps(4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.125f);
}

TEST_F(AudioSourceTest, PlayAgainStartsOver) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(3);
    // The clip is at 0.375 s here. Play restarts it instead of carrying on, and the time reads 0
    // at once, before a frame runs.
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), kStep);
}

TEST_F(AudioSourceTest, PauseHoldsTheTimeAndUnPauseGoesOn) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(2);
    source->Pause();
    // A paused source does not count as playing. isPaused tells it from a stopped one, for which
    // both are false.
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    Steps(3);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The three frames spent paused are not made up for: 0.25 + 0.125 = 0.375.
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
}

TEST_F(AudioSourceTest, StopEndsTheClipAndTheOneShots) {
    auto clip = MakeClip(1.0);
    auto shot = MakeClip(1.0, "shot");
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    source->PlayOneShot(shot.get());
    Steps(1);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->isPaused());
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Both sounds still had 0.875 s to go, so a one-shot that outlived Stop would show up in this
    // frame.
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, AOneShotSoundsForItsClipsLengthAlongsideTheMainClip) {
    auto clip = MakeClip(0.5);
    // 0.25 s is two steps, so a one-shot on its own leaves the source idle after the second.
    auto shot = MakeClip(0.25, "shot");
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });

    // Alone: the source plays while the one-shot sounds.
    source->PlayOneShot(shot.get());
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0); // no main clip
    Steps(1);
    EXPECT_TRUE(source->isPlaying());
    Steps(1);
    EXPECT_FALSE(source->isPlaying());

    // Beside the main clip: the main clip's time is its own, and the source plays until both end.
    source->Play();
    Steps(2);
    // The main clip is at 0.25 s, two steps from its end, and a one-shot started now lasts two
    // steps as well. Starting the same clip twice is allowed, and the two sound together.
    source->PlayOneShot(shot.get());
    source->PlayOneShot(shot.get());
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.375f);
    Steps(1);
    EXPECT_FALSE(source->isPlaying()); // the main clip and both one-shots end in the same frame
}

TEST_F(AudioSourceTest, AOneShotKeepsTheSourcePlayingAfterTheMainClipEnds) {
    auto clip = MakeClip(0.25);
    auto shot = MakeClip(0.5, "shot");
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    source->PlayOneShot(shot.get());
    // The main clip lasts two steps and the one-shot four, so after the second step it is the
    // one-shot alone that keeps isPlaying true.
    Steps(2);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0); // the main clip has ended
    Steps(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchAreClamped) {
    struct Row {
        float given;
        float volume;
        float pitch;
    };
    AudioSource* source = MakeSource();
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->pitch(), 1);
    EXPECT_FLOAT_EQ(source->spatialBlend, 1);
    // The same value goes to both setters, whose ranges differ: volume runs from 0 to 1, pitch
    // from 0 to 3. So 2 becomes a volume of 1 but stays a pitch of 2.
    for (Row row : {Row{-1, 0, 0}, Row{0.5f, 0.5f, 0.5f}, Row{2, 1, 2}, Row{5, 1, 3}}) {
        source->SetVolume(row.given);
        source->SetPitch(row.given);
        EXPECT_FLOAT_EQ(source->volume(), row.volume) << row.given;
        EXPECT_FLOAT_EQ(source->pitch(), row.pitch) << row.given;
    }
}

TEST_F(AudioSourceTest, DeactivatingTheObjectStopsPlayback) {
    struct Row {
        bool playOnAwake;
        bool playingAgain;
    };
    for (Row row : {Row{false, false}, Row{true, true}}) {
        auto clip = MakeClip(1.0);
        auto shot = MakeClip(1.0, "shot");
        AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
        // Set after MakeSource has activated the object, so it starts nothing here and takes
        // effect at the reactivation below.
        source->playOnAwake = row.playOnAwake;
        source->Play();
        source->PlayOneShot(shot.get());
        Steps(2);
        // Deactivating drops the playback and does not pause it. 0.25 s had been played, yet the
        // time is 0 after reactivation, and the clip starts again only in the row with
        // playOnAwake.
        source->gameObject().SetActive(false);
        EXPECT_FALSE(source->isPlaying());
        Steps(2);
        source->gameObject().SetActive(true);
        EXPECT_EQ(source->isPlaying(), row.playingAgain);
        EXPECT_FLOAT_EQ(source->time(), 0);
        Steps(1);
        EXPECT_FLOAT_EQ(source->time(), row.playingAgain ? kStep : 0.0f);
    }
}

TEST_F(AudioSourceTest, DisablingTheSourceStopsPlayback) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(1);
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // MakeSource leaves playOnAwake off, so enabling the source again must not bring the old
    // playback back.
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayingOnAnInactiveObjectOrWithoutAClipWarnsAndPlaysNothing) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->gameObject().SetActive(false);
    // Play and PlayOneShot warn once each, which makes the count 2. The object's name, "speaker",
    // must be in a warning so that the source can be found.
    source->Play();
    source->PlayOneShot(clip.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("the source is disabled or its object inactive"), 2);
    EXPECT_TRUE(log.Contains("speaker", LogLevel::Warning));

    // With the object active again, the missing clip is the one reason left to refuse.
    source->gameObject().SetActive(true);
    source->clip = nullptr;
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.Count("no clip to play"), 2);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioSourceTest, AClipDestroyedWhilePlayingEndsItsPlayback) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    source->PlayOneShot(clip.get());
    Steps(1);
    // The clip goes away while the main playback and a one-shot both use it. The source must end
    // both by the next frame and log no error.
    clip.reset();
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioSourceTest, AnEmptyClipEndsAtTheFirstFrame) {
    auto clip = engine::AudioClip::FromSamples("empty", {}, 1, kRate);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    // An empty clip has no length to wrap around in, so looping must not keep the source playing.
    source->loop = true;
    source->Play();
    source->PlayOneShot(clip.get());
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SetTimeMovesThePlayingClip) {
    auto clip = MakeClip(1.0);
    AudioSource* source = MakeSource([&](AudioSource& s) { s.clip = clip.get(); });
    source->SetTime(0.5f);
    EXPECT_FLOAT_EQ(source->time(), 0); // not playing: ignored
    source->Play();
    // Playback goes on from the position set: one step gives 0.75 + 0.125 = 0.875, and the next
    // reaches the end at 1 s.
    source->SetTime(0.75f);
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.875f);
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ContentSetsTheFieldsByName) {
    // Scene files name fields by these strings, so renaming a registered field would break content
    // that uses the old name.
    const engine::TypeInfo* type = types.Find("AudioSource");
    ASSERT_NE(type, nullptr);
    for (const char* field : {"clip", "playOnAwake", "loop", "volume", "pitch", "spatialBlend", "mute"})
        EXPECT_NE(type->FindField(field), nullptr) << field;
    for (const char* method : {"Play", "Stop", "Pause", "UnPause"})
        EXPECT_NE(type->FindMethod(method), nullptr) << method;

    // A volume and pitch written by content out of range are brought into range when the source wakes.
    const engine::FieldInfo* volume = type->FindField("volume");
    const engine::FieldInfo* pitch = type->FindField("pitch");
    AudioSource* source = MakeSource([&](AudioSource& s) {
        // The pointer is turned into an Object* before it loses its type as a void*, because a
        // base part can lie at another address than the whole object. Writing through address()
        // goes past SetVolume and SetPitch, so the limits seen below are applied by waking alone.
        void* owner = static_cast<engine::Object*>(&s);
        *static_cast<float*>(volume->address(owner, *volume)) = 4;
        *static_cast<float*>(pitch->address(owner, *pitch)) = -2;
    });
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->pitch(), 0);
}

} // namespace
} // namespace audio_test
