// Clips and controllers as content files: how they load, what a bad one says, and the avatars' controller
// as shipped.

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "tests/anim/AnimTest.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

namespace anim_test {
namespace {

using engine::Animator;
using engine::LogLevel;

// Body rises from y 0 to y 1 during the first second of a two-second loop, so within that second
// its height equals the clip time.
const char* kIdleClip = R"({"asset": "AnimationClip", "fields": {"length": 2, "loop": true, "tracks": [
    {"path": "Body", "property": "LocalPosition", "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 1, 0]}]}]}})";

// A controller file: `states` and `extra` members go inside "fields".
std::string ControllerFile(const std::string& states, const std::string& extra = "") {
    // All controller files built here share the parameters "hit", "pace" and "flag". The text in
    // `extra` is pasted straight after the states array, so it must begin with a comma.
    return R"({"asset": "AnimatorController", "fields": {"parameters": [{"name": "hit", "type": "Trigger"},
        {"name": "pace", "type": "Float", "defaultFloat": 1}, {"name": "flag", "type": "Bool"}],
        "states": )" +
           states + extra + "}}";
}

// Idle plays the clip the fixture writes, at the speed held in "pace", and leaves for Hurt on
// "hit". Hurt has no clip, so the test also covers a state without one.
const std::string kGoodStates = R"([{"name": "Idle", "clip": {"asset": "anim/Idle"}, "speedParameter": "pace",
    "transitions": [{"to": "Hurt", "duration": 0.2, "conditions": [{"parameter": "hit", "mode": "True"}]}]},
    {"name": "Hurt"}])";

// Gives each test its own temporary content folder, with the Idle clip already written and the
// library opened on it. Tests add further files with Write before loading them.
class AnimContentTest : public AnimTest {
protected:
    AnimContentTest() {
        Write("anim/Idle", kIdleClip);
        library.Open(folder.path().string());
    }
    void Write(const std::string& key, const std::string& text) {
        std::filesystem::create_directories((folder.path() / key).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and is complete before a load reads it. The key "anim/Idle" becomes the file
        // "anim/Idle.json".
        std::ofstream(folder.File(key + ".json")) << text;
    }
    // Returns the last log entry when there is exactly one error, which relies on nothing being
    // logged after that error. Otherwise it returns all lines, so a failed comparison prints the
    // whole log.
    std::string OnlyError() const {
        std::string all;
        for (const std::string& line : log.Lines())
            all += line + "\n";
        return log.ErrorCount() == 1 ? log.entries().back().text : all;
    }
    testing_support::TempFolder folder;
    engine::ContentLibrary library{types};
};

TEST_F(AnimContentTest, AControllerFileLoadsWithItsClipsAndRuns) {
    Write("anim/Ctrl", ControllerFile(kGoodStates, R"(, "defaultState": "Idle")"));
    auto* controller = library.LoadAsset<Controller>("anim/Ctrl");
    ASSERT_TRUE(controller) << OnlyError();
    ASSERT_EQ(controller->states.size(), 2u);
    EXPECT_EQ(controller->states[0].clip->Duration(), 2);
    EXPECT_EQ(controller->states[0].transitions[0].duration, 0.2f);

    Animator& animator = Animate(controller);
    Step(4); // "pace" 1: half a second in
    EXPECT_EQ(BodyY(), 0.5f);
    // Four steps made half a second, so a step is 0.125 seconds. Two more at speed 2 advance the
    // clip by 0.5, from 0.5 to 1, where Body reaches its top key.
    animator.SetFloat("pace", 2);
    Step(2);
    EXPECT_EQ(BodyY(), 1);
    // One step of 0.125 seconds is shorter than the 0.2 second transition, so the animator is
    // still blending, yet it already reports the target state as current.
    animator.SetTrigger("hit");
    Step();
    EXPECT_TRUE(animator.IsInTransition());
    EXPECT_EQ(animator.currentStateName(), "Hurt");
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0);
}

struct BadFile {
    const char* what;
    std::string text;
    const char* message; // after "<file>: "
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's description in
// place of the raw bytes of the struct.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.what;
}

class BadFileTest : public AnimContentTest, public ::testing::WithParamInterface<BadFile> {};

// GoogleTest builds a new fixture for each case, so errors from one bad file do not count against
// the next. The comparison is exact: one error, made of the file, a colon and the expected
// message.
TEST_P(BadFileTest, IsRefusedWithTheFileAndThePlaceInIt) {
    Write("anim/Bad", GetParam().text);
    EXPECT_FALSE(library.LoadAsset("anim/Bad"));
    EXPECT_EQ(OnlyError(), library.FileOf("anim/Bad") + ": " + GetParam().message);
}

// Each message starts with the path of the offending value, with indices from 0. For a pair in
// conflict the later one is blamed: the second "Idle" is reported at states[1], and the key at
// 0.25 that follows 0.5 at keys[1]. A case should hold a single mistake, since OnlyError expects
// one error.
const BadFile kBadFiles[] = {
    {"transition to a state that is not there",
     ControllerFile(
         R"([{"name": "Idle", "transitions": [{"to": "Run", "conditions": [{"parameter": "flag"}]}]}])"),
     R"(fields.states[0].transitions[0].to: no state named "Run")"},
    {"condition on a parameter that is not there",
     ControllerFile(R"([{"name": "Idle"}])",
                    R"(, "anyStateTransitions": [{"to": "Idle", "conditions": [{"parameter": "move"}]}])"),
     R"(fields.anyStateTransitions[0].conditions[0].parameter: no parameter named "move")"},
    {"condition that does not fit its parameter",
     ControllerFile(
         R"([{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "hit", "mode": "Greater"}]}]}])"),
     R"(fields.states[0].transitions[0].conditions[0].mode: Greater does not apply to "hit", a Trigger)"},
    {"transition that would always hold",
     ControllerFile(R"([{"name": "Idle", "transitions": [{"to": "Idle"}]}])"),
     "fields.states[0].transitions[0]: a transition needs an exit time or a condition"},
    {"state named twice", ControllerFile(R"([{"name": "Idle"}, {"name": "Idle"}])"),
     R"(fields.states[1].name: "Idle" is already the name of states[0])"},
    {"default state that is not there",
     ControllerFile(R"([{"name": "Idle"}])", R"(, "defaultState": "Walk")"),
     R"(fields.defaultState: no state named "Walk")"},
    {"speed parameter of another type", ControllerFile(R"([{"name": "Idle", "speedParameter": "flag"}])"),
     R"(fields.states[0].speedParameter: "flag" is a Bool, not a Float)"},
    {"no states", ControllerFile("[]"), "fields.states: a controller needs at least one state"},
    {"unknown condition mode",
     ControllerFile(
         R"([{"name": "Idle", "transitions": [{"to": "Idle", "conditions": [{"parameter": "hit", "mode": "Set"}]}]}])"),
     R"(fields.states[0].transitions[0].conditions[0].mode: unknown value "Set" of AnimatorController.ConditionMode (it has True, False, Greater, Less, Equal and NotEqual))"},
    {"key of the wrong size",
     R"({"asset": "AnimationClip", "fields": {"tracks": [{"property": "LocalScale", "keys": [{"time": 0, "value": [1, 1]}]}]}})",
     "fields.tracks[0].keys[0].value: LocalScale takes 3 numbers, not 2"},
    {"keys out of order",
     R"({"asset": "AnimationClip", "fields": {"tracks": [{"property": "MaterialColor", "keys": [
        {"time": 0.5, "value": [1, 1, 1, 1]}, {"time": 0.25, "value": [0, 0, 0, 1]}]}]}})",
     "fields.tracks[0].keys[1].time: 0.25 is not after the key before it (0.5)"},
    {"event outside the clip",
     R"({"asset": "AnimationClip", "fields": {"length": 1, "events": [{"time": 2, "method": "OnStep"}]}})",
     "fields.events[0].time: 2 is outside the clip (0 to 1)"},
};
INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles));

// The avatars' controller: the five states the avatar's animation component names, the distance it is
// fed, and clips that move only "Body", so that they never fight the carousel's scaling of the avatar.
TEST_F(AnimContentTest, TheAvatarControllerAsShipped) {
    // Without the environment variable the content is looked for under the working directory.
    // Opening the library again moves it from the fixture's temporary folder to the shipped
    // content.
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    ASSERT_TRUE(library.Open(std::string(source ? source : ".") + "/content"));
    auto* controller = library.LoadAsset<Controller>("map/AvatarController");
    ASSERT_TRUE(controller) << OnlyError();
    std::vector<std::string> names;
    // Filled in step with `names`, so indices 2, 3 and 4 are walk, run and sprint; a shorter clip
    // duration means a faster bob.
    std::vector<float> passes;
    for (const Controller::State& state : controller->states) {
        names.push_back(state.name);
        ASSERT_TRUE(state.clip);
        EXPECT_TRUE(state.clip->loop) << state.name;
        passes.push_back(state.clip->Duration());
        std::set<std::string> paths;
        for (const Clip::Track& track : state.clip->tracks)
            paths.insert(track.path);
        // Comparing whole sets also catches a clip without tracks, while several tracks on "Body"
        // still count as one path.
        EXPECT_EQ(paths, std::set<std::string>{"Body"}) << state.name;
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"YetiIdle", "YetiHappy", "YetiWalk", "YetiRun", "YetiSprint"}));
    EXPECT_EQ(controller->states[static_cast<size_t>(controller->DefaultStateIndex())].name, "YetiIdle");
    EXPECT_GT(passes[2], passes[3]) << "walk, run and sprint bob ever faster";
    EXPECT_GT(passes[3], passes[4]);

    Animator& animator = Animate(controller);
    animator.SetFloat("movementDistance", 12);
    // Starting at height 0 makes `highest` measure only what the clips do to Body.
    body->SetLocalPosition({0, 0, 0});
    float highest = 0;
    for (const char* state : {"YetiWalk", "YetiRun", "YetiSprint", "YetiHappy", "YetiIdle"}) {
        animator.CrossFade(state, 1);
        // These 24 steps are three seconds, run before the state's name is checked and its height
        // sampled.
        Step(24);
        EXPECT_EQ(animator.currentStateName(), state);
        // Each sample is taken before its step, so the eight samples span seven steps, or 0.875
        // seconds. The maximum runs over all five states together, so one state that bobs high
        // enough satisfies the check below.
        for (int i = 0; i < 8; ++i, Step())
            highest = std::max(highest, BodyY());
    }
    EXPECT_GT(highest, 0.1f) << "the figure bobs";
    EXPECT_EQ(log.ErrorCount() + log.Count(LogLevel::Warning), 0) << testing::PrintToString(log.Lines());
}

} // namespace
} // namespace anim_test
