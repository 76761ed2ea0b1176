/*
 * Checks how a clip turns a sound file or raw samples into 16-bit data, and what it answers when
 * it can't. A clip made from a file reads it at the first question about its content and keeps the
 * outcome, good or bad, so a failure is logged once however often the clip is asked or played.
 * Most tests write a small file into a temporary folder, wrap it with ClipOf and compare the
 * answers and the log; the file has to be in place before that first question.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSettings.h"
#include "tests/audio/AudioTest.h"
#include "tests/audio/TestWav.h"
#include "tests/support/TempFolder.h"

#include <fstream>

using engine::AudioClip;
using engine::LogLevel;

namespace audio_test {
namespace {

class AudioClipTest : public AudioTest {
protected:
    // Sets only the key and the path and reads nothing. The key is what the error messages are
    // expected to name beside the file.
    std::unique_ptr<AudioClip> ClipOf(const std::string& file) {
        auto clip = std::make_unique<AudioClip>();
        clip->SetKey("sounds/test");
        clip->file = file;
        return clip;
    }

    testing_support::TempFolder folder;
};

TEST_F(AudioClipTest, AWavFileGivesItsLengthRateChannelsAndSamples) {
    struct Row {
        int channels, rate, bits, frames;
        float length;
    };
    // Length is frames over rate, and frames count once per channel pair. The third row gives 2756
    // / 11025 = 0.24998, which is why the comparison allows 1e-4.
    for (Row row : {Row{1, 8000, 16, 4000, 0.5f}, Row{2, 22050, 16, 22050, 1.0f},
                    Row{1, 11025, 8, 2756, 0.25f}, Row{2, 8000, 8, 2000, 0.25f}}) {
        const std::string path = folder.File("clip.wav");
        WriteWav(path, row.channels, row.rate, row.bits, row.frames);
        auto clip = ClipOf(path);
        EXPECT_FALSE(clip->IsLoaded()); // read on the first question
        EXPECT_NEAR(clip->length(), row.length, 1e-4) << row.bits << " bits, " << row.channels << " channels";
        EXPECT_TRUE(clip->IsLoaded());
        EXPECT_EQ(clip->sampleRate(), row.rate);
        EXPECT_EQ(clip->channels(), row.channels);
        EXPECT_EQ(clip->frames(), row.frames);
        // Asserted, not just expected, because the next check indexes into the samples.
        ASSERT_EQ(clip->samples().size(), static_cast<size_t>(row.frames * row.channels));
        // Sample 5 was written as 15: 8-bit samples are unsigned around 128, widened to 16 bits.
        EXPECT_EQ(clip->samples()[5], row.bits == 16 ? 15 : (15 - 128) * 256);
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(AudioClipTest, TheFileIsRelativeToTheContentFolder) {
    WriteWav(folder.File("sounds/bell.wav"), 1, 8000, 16, 2000);
    // The clip holds a relative path, so the folder has to be set before the length is asked for;
    // 2000 frames at 8000 Hz then give 0.25 s.
    engine::AudioSettings::SetContentFolder(folder.path().string());
    auto clip = ClipOf("sounds/bell.wav");
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
}

TEST_F(AudioClipTest, AnUnreadableFileLogsOneErrorNamingItAndGivesAnEmptyClip) {
    struct Row {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each row fails at a later stage: opening, recognising, decoding, finding the chunks. The
    // explicit 12 keeps the zero bytes of the RIFF header, where a plain literal would end at the
    // first one.
    const std::vector<Row> rows = {
        {"missing.wav", "", "cannot be opened"},
        {"text.wav", "hello, not a sound", "not a WAV or Ogg Vorbis file"},
        {"broken.ogg", std::string("OggS") + std::string(60, '\x01'), "cannot be decoded"},
        {"nodata.wav", std::string("RIFF\x04\0\0\0WAVE", 12), "no format chunk"},
    };
    for (const Row& row : rows) {
        log.Clear();
        const std::string path = folder.File(row.name);
        // Empty bytes mean that the file is never created, which is the missing-file case.
        if (!row.bytes.empty())
            std::ofstream(path, std::ios::binary) << row.bytes;
        auto clip = ClipOf(path);
        EXPECT_FLOAT_EQ(clip->length(), 0) << row.name;
        EXPECT_EQ(clip->frames(), 0);
        EXPECT_EQ(clip->channels(), 0);
        EXPECT_EQ(clip->sampleRate(), 0);
        EXPECT_TRUE(clip->samples().empty());
        // Five questions were asked by now, yet only one error may be logged.
        EXPECT_EQ(log.ErrorCount(), 1) << row.name;
        EXPECT_TRUE(log.Contains(path, LogLevel::Error)) << row.name;
        EXPECT_TRUE(log.Contains("sounds/test", LogLevel::Error)) << row.name;
        EXPECT_TRUE(log.Contains(row.reason, LogLevel::Error)) << row.name;
    }
}

TEST_F(AudioClipTest, OnlyPcmOf8Or16BitsIsRead) {
    struct Row {
        int bits, format;
    };
    for (Row row : {Row{24, 1}, Row{32, 3}, Row{4, 2}}) {
        log.Clear();
        const std::string path = folder.File("odd.wav");
        // The row with 4 bits is written with 8, a size that is otherwise accepted, so its format
        // number alone must get it refused.
        WriteWav(path, 1, 8000, row.bits == 4 ? 8 : row.bits, 100, row.format);
        auto clip = ClipOf(path);
        EXPECT_FLOAT_EQ(clip->length(), 0);
        EXPECT_TRUE(log.Contains("unsupported WAV encoding", LogLevel::Error)) << row.bits;
        EXPECT_TRUE(log.Contains(path, LogLevel::Error));
    }
}

TEST_F(AudioClipTest, AClipWithAnUnreadableFileEndsAtTheFirstFrameOfPlayback) {
    auto clip = ClipOf(folder.File("gone.wav"));
    engine::AudioSource* source = MakeSource([&](engine::AudioSource& s) { s.clip = clip.get(); });
    source->Play();
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    Steps(1);
    source->Play();
    Steps(1);
    // Played twice, logged once: the second Play meets the remembered failure.
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("gone.wav", LogLevel::Error));
}

TEST_F(AudioClipTest, AClipMadeFromSamples) {
    auto clip = AudioClip::FromSamples("made", {0.0f, 0.5f, -1.0f, 2.0f, 1.0f, -3.0f}, 2, 4);
    EXPECT_TRUE(clip->IsLoaded());
    EXPECT_EQ(clip->name(), "made");
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 4);
    EXPECT_EQ(clip->frames(), 3);
    EXPECT_FLOAT_EQ(clip->length(), 0.75f);
    // Values are clamped to -1..1 and scaled by 32767: 0.5 gives 16383.5, rounded to 16384, and
    // both -1 and -3 give -32767, never -32768.
    EXPECT_EQ(clip->samples(), (std::vector<int16_t>{0, 16384, -32767, 32767, 32767, -32767}));

    auto odd = AudioClip::FromSamples("odd", {0.1f, 0.2f, 0.3f}, 2, 4); // a partial frame is dropped
    EXPECT_EQ(odd->frames(), 1);
    // Zero channels would leave no way to count frames, so the clip is empty and an error names
    // it.
    auto bad = AudioClip::FromSamples("bad", {0.1f}, 0, 4);
    EXPECT_FLOAT_EQ(bad->length(), 0);
    EXPECT_TRUE(log.Contains("AudioClip \"bad\"", LogLevel::Error));
}

TEST_F(AudioClipTest, ContentSetsTheFileByName) {
    const engine::TypeInfo* type = types.Find("AudioClip");
    ASSERT_NE(type, nullptr);
    // Content files refer to the field by this string, so renaming it would break them.
    EXPECT_NE(type->FindField("file"), nullptr);
}

} // namespace
} // namespace audio_test
