// Timelines as content authors them: a door's knock (a shake of its panel, a sound, a glow switched on
// for a while) played by a timeline player, on frames of 1/8 s.

#include "engine/anim/AnimModule.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace anim_test {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::TimelinePlayer;

// A power of two, so sums of steps are exact and play times can be compared with EXPECT_EQ.
constexpr float kStep = 0.125f;

// The panel sways right and left and comes back to rest at 0.75 s.
const char* kShake =
    R"({"asset": "AnimationClip", "fields": {"tracks": [{"property": "LocalPosition", "keys": [
    {"time": 0, "value": [0, 1, 0]}, {"time": 0.25, "value": [0.0625, 1, 0]},
    {"time": 0.5, "value": [-0.0625, 1, 0]}, {"time": 0.75, "value": [0, 1, 0]}]}]}})";

// `tracks` and `extra` go inside "fields".
std::string TimelineFile(const std::string& tracks, const std::string& extra = R"("duration": 1)") {
    // A comma always follows `extra`, so it must hold at least one field for the text to be valid
    // JSON.
    return R"({"asset": "Timeline", "fields": {)" + extra + R"(, "tracks": )" + tracks + "}}";
}

// The track names are the keys that the bindings in the door template refer to, so a rename must
// be made in both.
const std::string kKnockTracks = R"([
    {"name": "Shake", "kind": "Animation", "clip": {"asset": "doors/Shake"}},
    {"name": "Knock", "kind": "Audio", "start": 0.25, "clip": {"asset": "audio/Knock"}},
    {"name": "Glow", "kind": "Activation", "start": 0.25, "end": 0.75}])";

// Bindings reach objects by "id", and "glow" is referred to before the object that carries it
// appears. Glow starts inactive, which is the rest that a stop has to bring back. Its binding is
// last in the list, and one test relies on that to remove it.
const char* kDoor = R"({"objects": [{"name": "Door", "children": [
    {"name": "Panel", "id": "panel", "transform": {"position": [0, 1, 0]}},
    {"name": "Knock", "id": "knock", "components": [
        {"type": "AudioSource", "fields": {"playOnAwake": false}},
        {"type": "TimelinePlayer", "fields": {"timeline": {"asset": "doors/Knock"}, "playOnAwake": false,
            "bindings": [{"track": "Shake", "target": {"ref": "panel"}},
                         {"track": "Knock", "target": {"ref": "knock"}},
                         {"track": "Glow", "target": {"ref": "glow"}}]}}]},
    {"name": "Glow", "id": "glow", "active": false}]}]})";

/// A mono 16-bit WAV file of `frames` frames of silence at 8000 Hz.
void WriteWav(const std::filesystem::path& path, uint32_t frames) {
    std::string out;
    // Writes the low byte first, as WAV files require: a 1 in two bytes becomes 01 00.
    const auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    out += "RIFF";
    // This size counts what follows the field itself: 36 bytes of headers and 2 bytes a frame, so
    // 8036 for 4000 frames.
    put(36 + frames * 2, 4);
    out += "WAVEfmt ";
    // The 16000 is bytes per second, 8000 frames of 2 bytes, and must change along with the rate
    // or the sample size.
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    out += "data";
    put(frames * 2, 4);
    out.append(frames * 2, '\0');
    // Binary mode keeps bytes from being translated as line ends on Windows. The unnamed stream is
    // closed at the end of the statement, so the file is complete before anything reads it.
    std::ofstream(path, std::ios::binary) << out;
}

class TimelineTest : public testing_support::EngineTest {
protected:
    TimelineTest() {
        engine::AudioSettings::SetSilent(true);
        engine::RegisterAudioTypes(types);
        engine::RegisterAnimTypes(types);
        Write("doors/Shake", kShake);
        Write("audio/Knock", R"({"asset": "AudioClip", "fields": {"file": "Knock.wav"}})");
        // The clip asset lies under audio/ but names plain "Knock.wav", and the file lies at the
        // root: sound files are found from the content folder set below, not from the asset's own
        // place.
        WriteWav(folder.File("Knock.wav"), 4000); // half a second
        Write("doors/Knock", TimelineFile(kKnockTracks));
        Write("templates/Door", kDoor);
        // Opened after the files are written, and before Root() is asked for the audio content
        // folder.
        library.Open(folder.path().string());
        engine::AudioSettings::SetContentFolder(library.Root());
    }
    // The key is a path without its extension. Folders are created first because an output stream
    // does not make them.
    void Write(const std::string& key, const std::string& text) {
        std::filesystem::create_directories((folder.path() / key).parent_path());
        std::ofstream(folder.File(key + ".json")) << text;
    }
    std::string Lines() const { return testing::PrintToString(log.Lines()); }

    /// Instances the door and keeps its parts.
    void MakeDoor() {
        // Called by the tests and not by the constructor, because the ASSERT macros cannot be used
        // in constructors. It also leaves the bad-file tests free of a door.
        const engine::ContentTemplate* door = library.LoadTemplate("templates/Door");
        ASSERT_TRUE(door) << Lines();
        GameObject* root = door->Instantiate();
        ASSERT_TRUE(root);
        panel = &root->transform().Find("Panel")->gameObject();
        knock = &root->transform().Find("Knock")->gameObject();
        glow = &root->transform().Find("Glow")->gameObject();
        player = knock->GetComponent<TimelinePlayer>();
        source = knock->GetComponent<engine::AudioSource>();
        ASSERT_TRUE(player && source);
        // Counts the end event whether play ran out or Stop was called.
        player->stopped.AddListener([this] { ++ends; });
    }
    void Step(int frames = 1) { Frames(frames, kStep); }
    float PanelX() const { return panel->transform().localPosition().x; }

    testing_support::TempFolder folder;
    // Declared after `folder`, so it is destroyed first, while the folder object still exists.
    engine::ContentLibrary library{types};
    GameObject* panel = nullptr;
    GameObject* knock = nullptr;
    GameObject* glow = nullptr;
    TimelinePlayer* player = nullptr;
    engine::AudioSource* source = nullptr;
    int ends = 0;
};

TEST_F(TimelineTest, AKnockShakesThePanelSoundsAndGlowsThenEndsAtRest) {
    MakeDoor();
    EXPECT_EQ(player->duration(), 1);
    Step();
    EXPECT_FALSE(player->isPlaying()) << "playOnAwake is off";

    player->Play();
    EXPECT_TRUE(player->isPlaying());
    Step(); // 0.125 s
    // Halfway between the keys at 0 s and 0.25 s, so half of 0.0625.
    EXPECT_FLOAT_EQ(PanelX(), 0.03125f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(glow->activeSelf());
    Step(); // 0.25 s
    EXPECT_FLOAT_EQ(PanelX(), 0.0625f);
    EXPECT_TRUE(source->isPlaying()) << "the knock starts at 0.25 s";
    EXPECT_TRUE(glow->activeSelf());
    Step(2); // 0.5 s
    EXPECT_FLOAT_EQ(PanelX(), -0.0625f);
    EXPECT_FLOAT_EQ(player->time(), 0.5f);
    Step(2); // 0.75 s
    // An activation span takes in its start but not its end: on at 0.25 s, already off at 0.75 s.
    EXPECT_FALSE(glow->activeSelf());
    // The shake is over by now, but play runs on to the timeline's duration of 1 s.
    EXPECT_EQ(ends, 0);
    Step(2); // 1 s: the end
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Without a change to `wrap`, reaching the end resets the time and gives the targets back
    // their rest pose.
    EXPECT_EQ(player->time(), 0);
    EXPECT_EQ(panel->transform().localPosition(), engine::Vector3(0, 1, 0));
    Step(8);
    EXPECT_EQ(ends, 1) << "the end event is raised once";
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << Lines();
}

TEST_F(TimelineTest, PlayDuringPlayRestartsFromZeroAndStopPutsTheTargetsBack) {
    MakeDoor();
    player->Play();
    Step(3); // 0.375 s: swaying, glowing
    ASSERT_TRUE(glow->activeSelf());
    player->Play();
    EXPECT_EQ(player->time(), 0);
    EXPECT_FLOAT_EQ(PanelX(), 0) << "time 0 is shown at once";
    EXPECT_FALSE(glow->activeSelf());
    // Without the restart, 0.375 s and these 0.75 s would add up to 1.125 s, past the end, and
    // `ends` would be 1.
    Step(6); // 0.75 s of the second play
    EXPECT_EQ(ends, 0) << "a restart is not an end";
    EXPECT_TRUE(player->isPlaying());

    // A restart in mid-play again, so the rest noted before the first play has to survive two of
    // them before Stop uses it.
    player->Play();
    Step(3);
    player->Stop();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(panel->transform().localPosition(), engine::Vector3(0, 1, 0))
        << "the rest is the pose before the first play, not the one a restart met";
    EXPECT_FALSE(glow->activeSelf());
    player->Stop();
    EXPECT_EQ(ends, 1) << "a stop when stopped raises nothing";
}

TEST_F(TimelineTest, HoldKeepsTheLastFrameAndLoopStartsOver) {
    MakeDoor();
    player->wrap = TimelinePlayer::WrapMode::Hold;
    // Switched on by hand, so the rest state is active. Finding it inactive after the end then
    // proves that the last frame is held and nothing was put back.
    glow->SetActive(true);
    player->Play();
    Step(9);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->isPlaying());
    // Nine steps are 1.125 s, and the held time is cut to the duration.
    EXPECT_EQ(player->time(), 1);
    EXPECT_FALSE(glow->activeSelf()) << "held at 1 s, after the glow's span";

    player->wrap = TimelinePlayer::WrapMode::Loop;
    player->Play();
    // Play after a hold starts from 0 again. Passing 1 s in a loop does not raise the end event,
    // so `ends` keeps the 1 from the held play.
    Step(10); // 1.25 s: a quarter into the second pass
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->time(), 0.25f);
    EXPECT_FLOAT_EQ(PanelX(), 0.0625f);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(TimelineTest, ATargetThatIsGoneOrNotBoundIsSkipped) {
    MakeDoor();
    player->bindings.pop_back(); // the glow is not bound
    player->Play();
    Step(2);
    // Both targets vanish while the timeline is driving them, and the frames that follow must pass
    // over them.
    engine->Destroy(panel);
    engine->Destroy(knock->GetComponent<engine::AudioSource>());
    Step(2);
    // This play finds the audio source missing and gives the second of the two warnings. The first
    // came from the unbound glow, which is not reported again, and the destroyed panel adds none.
    player->Play(); // takes hold again: the panel is gone
    Step(9);
    EXPECT_EQ(ends, 1);
    player->Play();
    Step(2);
    // The player goes along with its door, and being destroyed in mid-play does not count as an
    // end.
    engine->Destroy(&knock->transform().parent()->gameObject()); // the whole door, mid-play
    Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.ErrorCount(), 0) << Lines();
    EXPECT_EQ(log.Count(LogLevel::Warning), 2) << Lines();
    EXPECT_TRUE(log.Contains(R"(TimelinePlayer on "Knock": track "Glow" of "Knock" is not bound)"))
        << Lines();
    EXPECT_TRUE(log.Contains(
        R"(TimelinePlayer on "Knock": track "Knock" plays on "Knock", which has no AudioSource)"))
        << Lines();
}

// One row: the text of a timeline file that must be refused, and the exact error expected for it.
struct BadFile {
    const char* what;
    std::string text;
    const char* message; // after "<file>: "
};

void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.what;
}

class BadTimelineTest : public TimelineTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadTimelineTest, IsRefusedWithTheFileAndThePlaceInIt) {
    Write("doors/Bad", GetParam().text);
    EXPECT_FALSE(library.LoadAsset("doors/Bad"));
    // Fatal, because the next line reads the last log entry and needs one to be there.
    ASSERT_EQ(log.ErrorCount(), 1) << Lines();
    EXPECT_EQ(log.entries().back().text, library.FileOf("doors/Bad") + ": " + GetParam().message);
}

// Each message starts with the path of the field at fault, with tracks counted from 0. The sound
// track refers to doors/Shake, which the fixture has written, so only the type of that clip is
// wrong. Of two tracks with one name, the later is the one reported.
const BadFile kBadFiles[] = {
    {"track of an unknown kind", TimelineFile(R"([{"name": "Film", "kind": "Video"}])"),
     R"(fields.tracks[0].kind: unknown value "Video" of Timeline.TrackKind (it has Animation, Audio and Activation))"},
    {"negative duration", TimelineFile("[]", R"("duration": -1)"),
     "fields.duration: a timeline's duration is 0 or more, not -1"},
    {"activation that ends before it starts",
     TimelineFile(R"([{"name": "Glow", "kind": "Activation", "start": 0.5, "end": 0.25}])"),
     "fields.tracks[0].end: 0.25 is not after the start (0.5)"},
    {"sound track with an animation clip",
     TimelineFile(R"([{"name": "Knock", "kind": "Audio", "clip": {"asset": "doors/Shake"}}])"),
     "fields.tracks[0].clip: an Audio track plays an AudioClip, not a clip of type AnimationClip"},
    {"two tracks of one name",
     TimelineFile(
         R"([{"name": "Glow", "kind": "Activation", "end": 1}, {"name": "Glow", "kind": "Activation", "end": 1}])"),
     R"(fields.tracks[1].name: "Glow" is already the name of tracks[0])"},
};
INSTANTIATE_TEST_SUITE_P(Files, BadTimelineTest, ::testing::ValuesIn(kBadFiles));

} // namespace
} // namespace anim_test
