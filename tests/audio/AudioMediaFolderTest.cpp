/*
 * Checks where an AudioClip finds its file: in the content folder first, then in the media folder,
 * with one logged error when it is in neither. The fixture points both settings at subfolders of a
 * temporary folder, and the frame count of a clip shows which file was read.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSettings.h"
#include "tests/audio/AudioTest.h"
#include "tests/audio/TestWav.h"
#include "tests/support/TempFolder.h"

#include <filesystem>

using engine::AudioClip;
using engine::AudioSettings;
using engine::LogLevel;

namespace audio_test {
namespace {

class AudioMediaFolderTest : public AudioTest {
protected:
    AudioMediaFolderTest() {
        AudioSettings::SetContentFolder(folder.File("content"));
        AudioSettings::SetMediaFolder(folder.File("media"));
    }

    std::unique_ptr<AudioClip> ClipOf(const std::string& file) {
        auto clip = std::make_unique<AudioClip>();
        // The error test looks for this key in the log, while the file name is what is looked up
        // in the two folders.
        clip->SetKey("audio/test");
        clip->file = file;
        return clip;
    }

    testing_support::TempFolder folder;
};

TEST_F(AudioMediaFolderTest, AFileMissingFromTheContentFolderIsReadFromTheMediaFolder) {
    WriteWav(folder.File("media/Theme.wav"), 1, 8000, 16, 800);
    auto clip = ClipOf("Theme.wav");
    EXPECT_EQ(clip->frames(), 800);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioMediaFolderTest, TheContentFolderComesFirst) {
    // The two files differ in length, so 400 frames can come only from the content folder.
    WriteWav(folder.File("content/Theme.wav"), 1, 8000, 16, 400);
    WriteWav(folder.File("media/Theme.wav"), 1, 8000, 16, 800);
    EXPECT_EQ(ClipOf("Theme.wav")->frames(), 400);
}

TEST_F(AudioMediaFolderTest, AFileInNeitherFolderLogsOneErrorNamingTheContentPath) {
    auto clip = ClipOf("Missing.wav");
    EXPECT_EQ(clip->frames(), 0);
    // A second question to the same clip must not log the failure again.
    EXPECT_EQ(clip->length(), 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("audio/test", LogLevel::Error));
    EXPECT_TRUE(log.Contains((std::filesystem::path(folder.File("content")) / "Missing.wav").string(),
                             LogLevel::Error));
}

#ifdef GRIMSHOLT_MEDIA_DIR
TEST_F(AudioMediaFolderTest, TheGeneratedSoundsAreQuietMonoAt22050Hz) {
    // Replaces the media folder set by the constructor. Nothing is written to the temporary
    // content folder here, so the names are found in the media folder.
    AudioSettings::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    for (const char* name : {"BackgroundMusic.wav", "ButtonClick.wav", "Beam.wav", "Portal.wav", "Door.wav",
                             "Voice1.wav", "Voice2.wav", "Voice3.wav"}) {
        auto clip = ClipOf(name);
        ASSERT_GT(clip->frames(), 0) << name;
        EXPECT_EQ(clip->channels(), 1) << name;
        EXPECT_EQ(clip->sampleRate(), 22050) << name;
        int peak = 0;
        for (int16_t s : clip->samples())
            peak = std::max(peak, std::abs(static_cast<int>(s)));
        // 8300 of 32768 is about 0.25 of full scale. The lower bound, about 0.24, also catches a
        // file that is silent or far too quiet.
        EXPECT_LE(peak, 8300) << name; // about -12 dBFS
        EXPECT_GE(peak, 7900) << name;
    }
    auto music = ClipOf("BackgroundMusic.wav");
    EXPECT_GE(music->length(), 20.0f);
    EXPECT_LE(music->length(), 30.0f);
    // The loop is seamless: the last sample runs into the first without a jump.
    const std::vector<int16_t>& s = music->samples();
    EXPECT_LE(std::abs(static_cast<int>(s.front()) - static_cast<int>(s.back())), 600);
    EXPECT_EQ(log.ErrorCount(), 0);
}
#endif

} // namespace
} // namespace audio_test
