/*
 * Writes a small content folder to disk, loads its scene through a ContentLibrary and checks that
 * an AudioSource described in JSON plays the clip asset it refers to. The WAV and JSON files are
 * written before the library is opened, and the scene source and sound folder are set before the
 * scene is loaded, because loading is what wakes the source.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "tests/audio/AudioTest.h"
#include "tests/audio/TestWav.h"
#include "tests/support/TempFolder.h"

#include <fstream>

namespace audio_test {
namespace {

class AudioContentTest : public AudioTest {
protected:
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(folder.File(name)).parent_path());
        std::ofstream(folder.File(name)) << text;
    }

    testing_support::TempFolder folder;
    // The AudioTest constructor registers the audio types before this member is made from them.
    // The folder is declared first, so it outlives the library.
    engine::ContentLibrary library{types};
};

TEST_F(AudioContentTest, ASceneSourcePlaysItsClipAssetOnLoad) {
    // 4000 frames at 8000 Hz last 0.5 s. At the pitch of 2 given below a step of 0.125 s moves
    // 0.25 s, so the clip ends on the second step.
    WriteWav(folder.File("sounds/bell.wav"), 1, 8000, 16, 4000);
    Write("build.json", R"({ "scenes": ["scenes/Hall"] })");
    Write("data/Bell.json", R"({ "asset": "AudioClip", "fields": { "file": "sounds/bell.wav" } })");
    Write("scenes/Hall.json", R"({ "objects": [
        { "name": "Camera", "components": [ { "type": "AudioListener" } ] },
        { "name": "Bell", "components": [ { "type": "AudioSource", "fields": {
            "clip": { "asset": "data/Bell" }, "volume": 1.5, "pitch": 2, "loop": false,
            "spatialBlend": 0, "mute": true } } ] } ] })");
    ASSERT_TRUE(library.Open(folder.path().string()));
    engine->SetSceneSource(&library);
    engine::AudioSettings::SetContentFolder(library.Root());

    ASSERT_TRUE(engine->LoadSceneNow(0)) << (log.Lines().empty() ? "" : log.Lines().front());
    auto* source = engine->FindFirstObjectByType<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->key(), "data/Bell");
    EXPECT_FLOAT_EQ(source->clip->length(), 0.5f);
    // The scene gives 1.5, which is brought down to 1.
    EXPECT_FLOAT_EQ(source->volume(), 1);
    EXPECT_FLOAT_EQ(source->pitch(), 2);
    EXPECT_FLOAT_EQ(source->spatialBlend, 0);
    EXPECT_TRUE(source->mute);
    EXPECT_NE(engine::AudioListener::Active(), nullptr);
    EXPECT_TRUE(source->isPlaying()); // playOnAwake is on by default
    Steps(1);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    Steps(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
} // namespace audio_test
