/*
 * Runs an animator frame by frame and reads back its state, the body's pose and colour, and the
 * log. A test builds a controller, passes it to Animate, then causes changes through parameters or
 * direct calls. A parameter takes effect in the next frame, while Play and CrossFade change the
 * current state at once. The condition and unknown-name tests are tables whose rows each run the
 * same body on a fresh fixture.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "tests/anim/AnimTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace anim_test {
namespace {

using engine::Animator;
using engine::Color;
using engine::LogLevel;
using engine::Quaternion;
using Mode = Controller::ConditionMode;
using Type = Controller::ParameterType;

// "hit" (any state) -> "Hurt", a one-second clip that goes back to "Idle" at its end.
TEST_F(AnimTest, ATriggerIsTakenOnceAndConsumed) {
    // Each clip holds one height, 0 for Idle and 1 for Hurt, so the body shows which of them is
    // playing.
    Clip* idle = MakeClip("Idle", 1, true, {Track(Property::LocalPosition, {0, 0, 0})});
    Clip* hurt = MakeClip("Hurt", 1, false, {Track(Property::LocalPosition, {0, 1, 0})});
    // With no conditions, the exit time is all that keeps Hurt from going back at once.
    Controller::Transition back = To("Idle", {}, 0);
    back.hasExitTime = true;
    Controller* c =
        MakeController({{"hit", Type::Trigger}}, {State("Idle", idle), State("Hurt", hurt, {back})},
                       {To("Hurt", {{"hit", Mode::True}})});
    Animator& animator = Animate(c);

    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    animator.SetTrigger("hit");
    animator.SetTrigger("hit"); // setting a set trigger changes nothing
    EXPECT_TRUE(animator.GetBool("hit"));
    Step();
    EXPECT_EQ(animator.currentStateName(), "Hurt");
    EXPECT_FALSE(animator.GetBool("hit")) << "the transition took the trigger";
    EXPECT_EQ(BodyY(), 1);
    // Nine steps are 1.125 s, one frame more than Hurt's length.
    Step(9); // past Hurt's end: back to Idle, and no second Hurt
    EXPECT_EQ(animator.currentStateName(), "Idle");
    Step(16);
    EXPECT_EQ(animator.currentStateName(), "Idle");

    // Set and reset between two frames, the trigger is gone before a transition can look at it.
    animator.SetTrigger("hit");
    animator.ResetTrigger("hit");
    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

// One row: a parameter type, a comparison with its threshold, the call that sets the value, and
// whether the transition must be taken. The threshold is 0 in the bool rows, where the mode alone
// decides.
struct ConditionCase {
    const char* what;
    Type type;
    Mode mode;
    float threshold;
    std::function<void(Animator&)> set;
    bool taken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Failures then show the row's description instead of its raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* out) {
    *out << c.what;
}

class ConditionTest : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, HoldsExactlyWhenItsComparisonDoes) {
    const ConditionCase& p = GetParam();
    // Neither state has a clip, so the outcome rests on the condition alone.
    Controller* c =
        MakeController({{"p", p.type}}, {State("Idle", nullptr, {To("Go", {{"p", p.mode, p.threshold}})}),
                                         State("Go", nullptr)});
    Animator& animator = Animate(c);
    // The value is set before the animator's first frame and must still count in that frame.
    p.set(animator);
    Step();
    EXPECT_EQ(animator.currentStateName(), p.taken ? "Go" : "Idle");
    // A setter of the wrong type would log a warning, so this also checks that the row's setter
    // fits its parameter.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

// The rows with equal values pin the comparisons as strict: 0.5 against 0.5 is neither greater nor
// less, while 0.51 and 0.49 pass. The "bool false, unset" row sets nothing and relies on a bool
// starting as false.
const ConditionCase kConditions[] = {
    {"bool true, set", Type::Bool, Mode::True, 0, [](Animator& a) { a.SetBool("p", true); }, true},
    {"bool true, unset", Type::Bool, Mode::True, 0, [](Animator& a) { a.SetBool("p", false); }, false},
    {"bool false, unset", Type::Bool, Mode::False, 0, [](Animator&) {}, true},
    {"bool false, set", Type::Bool, Mode::False, 0, [](Animator& a) { a.SetBool("p", true); }, false},
    {"float greater, above", Type::Float, Mode::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.51f); },
     true},
    {"float greater, equal", Type::Float, Mode::Greater, 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); },
     false},
    {"float less, below", Type::Float, Mode::Less, 0.5f, [](Animator& a) { a.SetFloat("p", 0.49f); }, true},
    {"float less, equal", Type::Float, Mode::Less, 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); }, false},
    {"int equal, equal", Type::Int, Mode::Equal, 3, [](Animator& a) { a.SetInteger("p", 3); }, true},
    {"int equal, other", Type::Int, Mode::Equal, 3, [](Animator& a) { a.SetInteger("p", 2); }, false},
    {"int not equal, other", Type::Int, Mode::NotEqual, 3, [](Animator& a) { a.SetInteger("p", 4); }, true},
    {"int not equal, equal", Type::Int, Mode::NotEqual, 3, [](Animator& a) { a.SetInteger("p", 3); }, false},
    {"int greater, above", Type::Int, Mode::Greater, 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
    {"int less, equal", Type::Int, Mode::Less, 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
};
INSTANTIATE_TEST_SUITE_P(Conditions, ConditionTest, ::testing::ValuesIn(kConditions));

TEST_F(AnimTest, AnExitTimeWaitsForThatShareOfThePass) {
    Clip* intro = MakeClip("Intro", 1, false, {Track(Property::LocalPosition, {0, 0, 0}, 1, {0, 1, 0})});
    Controller::Transition next = To("Loop", {}, 0);
    next.hasExitTime = true;
    next.exitTime = 0.5f;
    Animator& animator = Animate(MakeController({}, {State("Intro", intro, {next}), State("Loop", nullptr)}));
    // Four steps are 0.5 s, which is exactly the exit time of a 1 s clip. The frame that reaches
    // it still shows Intro, and the transition is taken in the frame after.
    Step(4);
    EXPECT_EQ(animator.currentStateName(), "Intro");
    EXPECT_EQ(animator.normalizedTime(), 0.5f);
    EXPECT_EQ(BodyY(), 0.5f);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Loop");
    EXPECT_EQ(BodyY(), 5) << "Loop animates nothing: the body is back where it stood";
}

// A: the body at the origin, unturned, red, over 2 s; B: 2 up, turned 90 degrees, blue.
class CrossFadeTest : public AnimTest {
protected:
    // Every track has a single key, so each clip is one fixed pose and a value in between can only
    // come from blending. The closing step puts A on show before a test body begins.
    CrossFadeTest() {
        Clip* a =
            MakeClip("A", 2, true,
                     {Track(Property::LocalPosition, {0, 0, 0}), Track(Property::LocalEulerAngles, {0, 0, 0}),
                      Track(Property::MaterialColor, {1, 0, 0, 1})});
        Clip* b = MakeClip("B", 1, true,
                           {Track(Property::LocalPosition, {0, 2, 0}),
                            Track(Property::LocalEulerAngles, {0, 90, 0}),
                            Track(Property::MaterialColor, {0, 0, 1, 1})});
        // C has no rotation or colour track, so playing it shows what happens to properties the
        // new state does not animate.
        Clip* c = MakeClip("C", 1, true, {Track(Property::LocalPosition, {0, 8, 0})});
        animator = &Animate(MakeController({}, {State("A", a), State("B", b), State("C", c)}));
        Step();
    }
    Color BodyColor() const {
        return body->gameObject().GetComponent<engine::MeshRenderer>()->material()->color();
    }
    Animator* animator;
};

TEST_F(CrossFadeTest, BlendsHalfwayAtHalfItsDuration) {
    EXPECT_EQ(BodyY(), 0);
    // The length given to CrossFade is a share of the current state's pass and not seconds, which
    // is why A lasts 2 s while the others last 1 s.
    animator->CrossFade("B", 0.5f); // half a pass of A: 1 s
    EXPECT_TRUE(animator->IsInTransition());
    // The target counts as the current state from the start of the fade, not from its end.
    EXPECT_EQ(animator->currentStateName(), "B");
    Step(4);
    // 0.5 s into a fade of 1 s the weight is 0.5, so the height is halfway from 0 to 2, the turn
    // 45 of 90 degrees, and red and blue are half each.
    EXPECT_EQ(BodyY(), 1);
    EXPECT_LT(Quaternion::Angle(body->localRotation(), Quaternion::Euler(0, 45, 0)), 0.01f);
    EXPECT_EQ(BodyColor(), Color(0.5f, 0, 0.5f, 1));
    EXPECT_TRUE(animator->IsInTransition());
    // The eighth step reaches 1 s exactly, and the fade is over within that same frame.
    Step(4);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(BodyY(), 2);
    EXPECT_EQ(BodyColor(), Color(0, 0, 1, 1));
}

TEST_F(CrossFadeTest, AnInterruptingFadeStartsFromThePoseShown) {
    // Here the length is in seconds, whatever the length of the clip.
    animator->CrossFadeSeconds("B", 1);
    Step(4);
    EXPECT_EQ(BodyY(), 1);
    animator->CrossFadeSeconds("A", 1);
    Step(4);
    // Halfway from the height of 1 on show to A's 0. A fade that started from B's full pose at 2
    // would read 1 here.
    EXPECT_EQ(BodyY(), 0.5f);
}

TEST_F(CrossFadeTest, PlayByNameJumpsWithoutAFade) {
    animator->CrossFadeSeconds("B", 1);
    Step(2);
    // Jumping in the middle of a fade drops the fade, so the next frame shows C's full height of 8
    // with nothing of A or B mixed in.
    animator->Play("C");
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "C");
    EXPECT_EQ(animator->currentStateHash(), Animator::StringToHash("C"));
    Step();
    EXPECT_EQ(BodyY(), 8);
    EXPECT_EQ(BodyColor(), Color::White()) << "C animates no colour: the renderer's own comes back";

    // The second argument is the share of the pass to start at, and it can be read back before a
    // frame has run.
    animator->Play("B", 0.5f);
    EXPECT_EQ(animator->normalizedTime(), 0.5f);
    animator->CrossFade(Animator::StringToHash("A"), 0); // a length of 0 is a jump too
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(animator->currentStateName(), "A");
}

struct UnknownName {
    const char* what;
    std::function<void(Animator&)> call;
    // A string and not a literal, because the row for a state hash builds its text from the
    // computed number.
    std::string warning;
};

void PrintTo(const UnknownName& c, std::ostream* out) {
    *out << c.what;
}

class UnknownNameTest : public AnimTest, public ::testing::WithParamInterface<UnknownName> {};

TEST_P(UnknownNameTest, WarnsOnceAndChangesNothing) {
    Clip* idle = MakeClip("Idle", 1, true, {Track(Property::LocalPosition, {0, 0, 0})});
    // One parameter of each type gives the wrong-type rows something to hit. The transition to
    // Walk hangs on "flag", so a SetTrigger that went through on that bool would show as a change
    // of state.
    Animator& animator = Animate(MakeController(
        {{"pace", Type::Float}, {"hit", Type::Trigger}, {"flag", Type::Bool}, {"count", Type::Int}},
        {State("Idle", idle, {To("Walk", {{"flag", Mode::True}})}), State("Walk", nullptr)}));
    // The same mistake is made in three frames, yet one warning in all is allowed: a repeated one
    // must not fill the log.
    for (int i = 0; i < 3; ++i) {
        GetParam().call(animator);
        Step();
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(GetParam().warning, LogLevel::Warning)) << testing::PrintToString(log.Lines());
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_FALSE(animator.GetBool("flag"));
    EXPECT_EQ(animator.GetFloat("pace"), 0);
}

// Each message names the animator's object and its controller, and then the name that was not
// found or both types that clash. Reads warn as well as writes, and a hash is reported as a number
// because no name is known for it.
const UnknownName kUnknownNames[] = {
    {"parameter", [](Animator& a) { a.SetFloat("speed", 1); },
     R"(Animator on "Figure": Ctrl has no parameter "speed")"},
    {"read parameter", [](Animator& a) { a.GetInteger("steps"); },
     R"(Animator on "Figure": Ctrl has no parameter "steps")"},
    {"state", [](Animator& a) { a.Play("Run"); }, R"(Animator on "Figure": Ctrl has no state "Run")"},
    {"cross-faded state", [](Animator& a) { a.CrossFade("Run", 1); },
     R"(Animator on "Figure": Ctrl has no state "Run")"},
    {"state hash", [](Animator& a) { a.Play(Animator::StringToHash("Run")); },
     "Animator on \"Figure\": Ctrl has no state with hash " + std::to_string(Animator::StringToHash("Run"))},
    {"bool set as a trigger", [](Animator& a) { a.SetTrigger("flag"); },
     R"(Animator on "Figure": "flag" of Ctrl is a Bool, not a Trigger)"},
    {"trigger set as a bool", [](Animator& a) { a.SetBool("hit", true); },
     R"(Animator on "Figure": "hit" of Ctrl is a Trigger, not a Bool)"},
    {"int set as a float", [](Animator& a) { a.SetFloat("count", 2); },
     R"(Animator on "Figure": "count" of Ctrl is an Int, not a Float)"},
};
INSTANTIATE_TEST_SUITE_P(Names, UnknownNameTest, ::testing::ValuesIn(kUnknownNames));

TEST_F(AnimTest, APathOrRendererThatIsNotThereWarnsOnceAndTheRestPlays) {
    // The track that can play comes last, so the body's height of 3 shows that the two before it
    // do not stop the rest of the clip.
    Clip* clip = MakeClip("Wave", 1, true,
                          {Track(Property::LocalPosition, {0, 0, 0}, 0, {}, "Arm"),
                           Track(Property::MaterialColor, {1, 0, 0, 1}, 0, {}, ""),
                           Track(Property::LocalPosition, {0, 3, 0})});
    Animate(MakeController({}, {State("Wave", clip)}));
    Step(3);
    // Comparing the whole log fixes the wording, the order of the tracks, and one warning for each
    // over three frames.
    EXPECT_EQ(
        log.Lines(),
        (std::vector<std::string>{
            R"(Warning: Animator on "Figure": clip "Wave" animates "Arm", which is not found below it)",
            R"(Warning: Animator on "Figure": clip "Wave" animates the colour of "Figure", which has no renderer)"}));
    EXPECT_EQ(BodyY(), 3);
}

TEST_F(AnimTest, WithoutAControllerItWarnsOnceAndDoesNothing) {
    Animator& animator = Animate(nullptr);
    // The two calls and the two frames after them share a single warning.
    animator.SetTrigger("hit");
    animator.Play("Idle");
    Step(2);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(R"(Animator on "Figure" has no controller)", LogLevel::Warning));
    EXPECT_EQ(animator.currentStateName(), "");
    // With nothing to play, the body is left where the fixture put it.
    EXPECT_EQ(BodyY(), 5);
}

// Body height = seconds of play (one linear track over 10 s).
TEST_F(AnimTest, StepsInTheFrameAfterUpdateAndBeforeLateUpdate) {
    Clip* rise = MakeClip("Rise", 10, false, {Track(Property::LocalPosition, {0, 0, 0}, 10, {0, 10, 0})});
    rise->events = {{0.25f, "OnStep"}};
    Animator& animator = Animate(MakeController({}, {State("Rise", rise)}));
    auto* probe = figure->AddComponent<Probe>();
    std::vector<float> seen;
    // Both callbacks add to the same list, so it reads as Update, LateUpdate, Update, LateUpdate
    // over two frames. The first entry is 5 because no pose has been set by then.
    probe->onUpdate = [&] { seen.push_back(BodyY()); };
    probe->onLateUpdate = [&] { seen.push_back(BodyY()); };

    Step(2);
    EXPECT_EQ(seen, (std::vector<float>{5, 0.125f, 0.125f, 0.25f}))
        << "Update sees the pose of the frame before";
    EXPECT_EQ(probe->steps, 1) << "the event at 0.25 s";
    animator.speed = 2;
    Step();
    // Speed scales the step: 0.25 s plus 2 times 0.125 s is 0.5 s.
    EXPECT_EQ(BodyY(), 0.5f);
    animator.speed = 1;

    figure->SetActive(false);
    // No frame runs in between, so the pose is given back by the deactivation itself.
    EXPECT_EQ(BodyY(), 5) << "letting go puts the body back";
    // Frames that pass while the figure is inactive leave no trace: play starts afresh and stands
    // at 0.125 s after one step.
    Step(4);
    figure->SetActive(true);
    Step();
    EXPECT_EQ(BodyY(), 0.125f) << "enabled again: from the start of the default state";
    bool moved = false;
    // The height is read inside the callback. Called before the pose was set, it would still find
    // 0.125 and `moved` would stay false.
    animator.SetMoveStep([&] { moved = BodyY() == 0.25f; });
    Step();
    EXPECT_TRUE(moved) << "the move step runs after the pose is set";
}

} // namespace
} // namespace anim_test
