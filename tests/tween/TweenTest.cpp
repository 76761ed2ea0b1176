/*
 * Drives single tweens and delayed calls through an engine stepped by a fixed frame time, and
 * checks the values they write, the order of their callbacks and the frame on which things happen.
 * Tweens are created, frames are run, and then the journal and the written values are compared;
 * sixty frames make one second. Delays, loops, the two clocks, early endings, lost targets and
 * throwing callbacks are covered.
 */
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "tests/tween/TweenFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using tween_test::Host;
using tween_test::kFrameTime;

namespace {

// Tweens made by ValueTo read and write the fixture's own member, so a test can move the value
// while a tween waits and see which start it picks up. The default ease applies unless a test sets
// another.
class Tweening : public tween_test::TweenFixture {
protected:
    float value = 0;
    Tween ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
};

struct LandingCase {
    Ease ease;
    float duration;
    float start;
    float end;
    int frames; // the update on which it completes
};

void PrintTo(const LandingCase& c, std::ostream* out) {
    *out << static_cast<int>(c.ease) << " from " << c.start << " to " << c.end << " in " << c.duration
         << " s";
}

// Takes its parameter through WithParamInterface because Tweening already brings in testing::Test;
// TestWithParam would add a second copy of that base.
class Landing : public Tweening, public testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, CompletesOnTheLastUpdateExactlyOnTheEndValue) {
    const LandingCase c = GetParam();
    int updates = 0;
    int completedOn = 0;
    value = c.start;
    // OnComplete copies the update count, so finding c.frames in it also shows that the last
    // OnUpdate came before OnComplete; the other way round it would be one less.
    Tween t = ValueTo(c.end, c.duration).SetEase(c.ease).OnUpdate([&] { ++updates; }).OnComplete([&] {
        completedOn = updates;
    });
    Frames(c.frames - 1);
    EXPECT_TRUE(t.IsActive());
    EXPECT_NE(value, c.end);
    Frame();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(value, c.end); // the end value itself, not an interpolation that comes close
    EXPECT_EQ(completedOn, c.frames);
    Frames(5);
    EXPECT_EQ(updates, c.frames);
}

// The frame counts are the durations times 60, so 0.25 s gives 15. End values such as 0.3 and
// 123.456 have no exact float form, so an end reached by interpolation could miss them by a
// rounding step.
INSTANTIATE_TEST_SUITE_P(Eases, Landing,
                         testing::Values(LandingCase{Ease::OutQuad, 1.0f, 0.0f, 1.0f, 60},
                                         LandingCase{Ease::Linear, 1.0f, 2.0f, 0.3f, 60},
                                         LandingCase{Ease::OutBack, 0.5f, 3.0f, -3.7f, 30},
                                         LandingCase{Ease::OutElastic, 2.0f, 0.7f, 0.1f, 120},
                                         LandingCase{Ease::InOutSine, 0.25f, 0.2f, 123.456f, 15}));

TEST_F(Tweening, ADurationOfZeroCompletesOnTheFirstUpdate) {
    value = 5;
    Tween t = ValueTo(2, 0).OnStart(Note("start")).OnComplete(Note("complete"));
    EXPECT_EQ(value, 5); // nothing happens before the first update
    Frame();
    EXPECT_EQ(value, 2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_THAT(journal, ElementsAre("start@1", "complete@1"));
}

TEST_F(Tweening, CallbacksComeInOrderAroundTheWrittenValue) {
    std::vector<float> seenAtUpdate;
    float seenAtComplete = 0;
    // Three frames long, so the updates see 10 / 3, 20 / 3 and 10; the value is written before
    // OnUpdate runs.
    ValueTo(10, 3 * kFrameTime)
        .SetEase(Ease::Linear)
        .OnStart(Note("start"))
        .OnUpdate([&] { seenAtUpdate.push_back(value); })
        .OnComplete([&] {
            seenAtComplete = value;
            // Note only builds the callback; the second pair of parentheses runs it here, so the
            // entry carries the current frame.
            Note("complete")();
        });
    Frames(5);
    EXPECT_THAT(journal, ElementsAre("start@1", "complete@3"));
    ASSERT_EQ(seenAtUpdate.size(), 3u);
    EXPECT_NEAR(seenAtUpdate[0], 10.0f / 3, 1e-4f); // the first update already moves by one frame
    EXPECT_EQ(seenAtUpdate[2], 10);
    EXPECT_EQ(seenAtComplete, 10);
}

TEST_F(Tweening, TheStartValueIsReadWhenTheDelayIsOver) {
    Tween t = ValueTo(10, 1).SetDelay(1.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    Frames(45);
    value = 4; // moved by something else while the tween waits
    // 45 + 44 = 89 frames, one short of the 90 that make up the 1.5 s delay, so the next frame
    // starts the tween.
    Frames(44);
    EXPECT_EQ(value, 4); // untouched during the delay
    EXPECT_FALSE(t.IsPlaying());
    Frame();
    EXPECT_THAT(journal, ElementsAre("start@90"));
    EXPECT_TRUE(t.IsPlaying());
    Frames(30);
    EXPECT_NEAR(value, 7, 1e-3f); // halfway from 4, not from 0
    Frames(30);
    EXPECT_EQ(value, 10);
}

// At half speed one second of game time takes 120 frames, so the start comes at 120 and the end at
// 240. Unscaled rows ignore the time scale and keep 60 and 120.
struct ClockCase {
    float timeScale;
    bool unscaled;
    int startFrame;    // delay of 1 s
    int completeFrame; // then 1 s of tweening
};

void PrintTo(const ClockCase& c, std::ostream* out) {
    *out << "time scale " << c.timeScale << (c.unscaled ? ", unscaled" : "");
}

class Clocks : public Tweening, public testing::WithParamInterface<ClockCase> {};

TEST_P(Clocks, DelayAndDurationRunOnTheTweensOwnClock) {
    const ClockCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    ValueTo(1, 1).SetDelay(1).SetUnscaled(c.unscaled).OnStart(Note("start")).OnComplete(Note("complete"));
    Frames(c.completeFrame + 1);
    EXPECT_THAT(journal, ElementsAre("start@" + std::to_string(c.startFrame),
                                     "complete@" + std::to_string(c.completeFrame)));
}

// A time scale of 0 is paired only with unscaled time: on game time the tween would never leave
// its delay.
INSTANTIATE_TEST_SUITE_P(TimeScales, Clocks,
                         testing::Values(ClockCase{1, false, 60, 120}, ClockCase{0.5f, false, 120, 240},
                                         ClockCase{2, false, 30, 60}, ClockCase{0.5f, true, 60, 120},
                                         ClockCase{0, true, 60, 120}));

TEST_F(Tweening, GameTimeFreezesAtATimeScaleOfZeroWhileUnscaledTimeRuns) {
    float scaled = 0;
    float unscaled = 0;
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUnscaled();
    Tweens::DelayedCall(0.5f, Note("call"));
    Frames(15);
    // From here only the unscaled clock runs: the scaled tween holds at 15 / 60 = 0.25 while the
    // other goes on to 45 / 60 = 0.75. The 45 frames after the thaw bring the scaled one to its
    // full 60.
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(scaled, 0.25f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.75f, 1e-4f);
    EXPECT_THAT(journal, ElementsAre("call@30")); // delayed calls run on unscaled time
    Time::SetTimeScale(1);
    Frames(45);
    EXPECT_EQ(scaled, 1);
}

TEST_F(Tweening, ADelayedCallOnGameTimeWaitsWhilePaused) {
    // Delayed calls start out on unscaled time, so that has to be switched off for the pause to
    // hold this one. The 60 paused frames do not count towards its 30, which puts it at frame 90.
    Tweens::DelayedCall(0.5f, Note("call")).SetUnscaled(false);
    Time::SetTimeScale(0);
    Frames(60);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_THAT(journal, ElementsAre("call@90"));
}

TEST_F(Tweening, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
    float other = 0;
    Tween killed = ValueTo(10, 1).OnComplete(Note("killed complete"));
    Tween completed = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f)
                          .OnComplete(Note("completed complete"));
    Frames(30);
    const float stopped = value;
    killed.Kill();
    // Writes the end value and runs OnComplete inside this call, without waiting for a frame.
    completed.Complete();
    EXPECT_EQ(other, 10);
    EXPECT_THAT(journal, ElementsAre("completed complete@30"));
    killed.Kill(true);    // already killed: nothing
    completed.Complete(); // already complete: nothing
    Tween().Kill(true);   // empty: nothing
    Frames(60);
    EXPECT_EQ(value, stopped);
    EXPECT_THAT(journal, ElementsAre("completed complete@30"));
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(Tweening, CompletingBeforeTheStartStartsItThenEndsIt) {
    value = 3;
    Tween t = ValueTo(10, 1)
                  .SetDelay(2)
                  .OnStart(Note("start"))
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("complete"));
    Frame();
    // Called on frame 1 of a 120-frame delay. The rest of the delay is skipped and OnStart still
    // comes before OnComplete, but OnUpdate is not called.
    t.Complete();
    EXPECT_EQ(value, 10);
    EXPECT_THAT(journal, ElementsAre("start@1", "complete@1"));
}

TEST_F(Tweening, ATweenCanKillOrCompleteItselfFromItsCallbacks) {
    // Declared apart from its assignment because the callback captures it by reference; the handle
    // is filled in before the first frame runs the callback. The 15th update reaches 15 / 60 =
    // 0.25 s and completes the tween.
    Tween self;
    self = ValueTo(10, 1).OnUpdate([&] {
        if (self.Elapsed() >= 0.25f)
            self.Complete();
    });
    self.OnComplete(Note("complete"));
    Frames(20);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(journal, ElementsAre("complete@15"));
}

TEST_F(Tweening, QueriesFollowTheRun) {
    // The delay takes 30 frames and the two loops 240. Duration covers one loop, while Elapsed
    // leaves out the delay and counts across loops: after 120 frames it reads 2 - 0.5 = 1.5, and
    // the ended handle still returns the full 4.
    Tween t = ValueTo(1, 2).SetDelay(0.5f).SetLoops(2);
    EXPECT_TRUE(t.IsActive());
    EXPECT_EQ(t.Duration(), 2);
    Frames(29);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 0);
    Frames(91);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_NEAR(t.Elapsed(), 1.5f, 1e-4f);
    Frames(300);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(t.Elapsed(), 4);
}

TEST_F(Tweening, LoopsStartOverFromTheFirstStartValue) {
    value = 2;
    std::vector<float> loopStarts;
    int updates = 0;
    ValueTo(5, 1)
        .SetEase(Ease::Linear)
        .SetLoops(3)
        .OnStart(Note("start"))
        .OnComplete(Note("complete"))
        .OnUpdate([&] {
            // Picks updates 1, 61 and 121, the first of each loop, where the value is 2 + 3 / 60 =
            // 2.05. If the getter were read again for each loop, the second would start near 5.
            if (++updates % 60 == 1)
                loopStarts.push_back(value);
        });
    Frames(200);
    EXPECT_THAT(journal, ElementsAre("start@1", "complete@180"));
    ASSERT_EQ(loopStarts.size(), 3u);
    for (float v : loopStarts)
        EXPECT_NEAR(v, 2.05f, 1e-3f); // one frame into each loop from 2
    EXPECT_EQ(value, 5);
}

TEST_F(Tweening, ConcurrentTweensOnOneValueUpdateInCreationOrder) {
    Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { value = v; }).OnUpdate(Note("first"));
    Tweens::Value(0.0f, -10.0f, 1.0f, [&](float v) { value = v; }).OnUpdate(Note("second"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("first@1", "second@1"));
    EXPECT_LT(value, 0); // the last created writes last
    Frames(59);
    EXPECT_EQ(value, -10);
}

// Update runs before the tween phase and LateUpdate after it, so of three tweens made on frame 2
// only the one from Update starts on that frame. One made inside the phase also waits for the next
// frame, where it starts ahead of the late one because it was created earlier.
TEST_F(Tweening, TheFirstStepIsInTheNextTweensPhaseWithThatFramesTime) {
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    float fromUpdate = 0, fromLate = 0, fromTween = 0;
    // The tween keeps a reference to out, so the float passed in has to outlive the frames in
    // which the tween is stepped.
    auto linear = [](float& out) {
        return Tweens::Value(0.0f, 1.0f, 1.0f, [&out](float v) { out = v; }).SetEase(Ease::Linear);
    };
    host->onUpdate = [&] {
        if (Time::FrameCount() == 2)
            linear(fromUpdate).OnStart(Note("made in update, started"));
    };
    host->onLateUpdate = [&] {
        if (Time::FrameCount() == 2)
            linear(fromLate).OnStart(Note("made in late update, started"));
    };
    Tweens::DelayedCall(2 * kFrameTime, [&] {
        linear(fromTween).OnStart(Note("made in tween phase, started"));
    }).SetUnscaled(false);
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("made in update, started@2"));
    EXPECT_NEAR(fromUpdate, kFrameTime, 1e-6f); // one whole frame, not none and not two
    EXPECT_EQ(fromLate, 0);
    EXPECT_EQ(fromTween, 0);
    Frame();
    EXPECT_THAT(journal, ElementsAre("made in update, started@2", "made in tween phase, started@3",
                                     "made in late update, started@3"));
    EXPECT_NEAR(fromLate, kFrameTime, 1e-6f);
    EXPECT_NEAR(fromTween, kFrameTime, 1e-6f);
}

TEST_F(Tweening, EachEngineHasItsOwnRunner) {
    ValueTo(1, 1);
    Tweens::DelayedCall(1, [] {});
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    // Destroys the old engine first; assigning from make_unique alone would build the second while
    // the first still exists.
    engine.reset();
    engine = std::make_unique<Engine>();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Tween t = ValueTo(3, 0);
    Frame();
    EXPECT_EQ(value, 3);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(Tweening, AHandleOutlivingItsEngineReadsAsEnded) {
    Tween t = ValueTo(1, 1).OnComplete(Note("complete"));
    engine.reset();
    EXPECT_FALSE(t.IsActive());
    // Completing through the leftover handle does nothing and runs no callback.
    t.Complete();
    EXPECT_TRUE(journal.empty());
}

TEST_F(Tweening, KillByTargetAndKillAll) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    float other = 0;
    Tween onA = ValueTo(10, 1).SetTarget(a).OnComplete(Note("a complete"));
    Tween alsoOnA = Tweens::DelayedCall(1, Note("a call")).SetTarget(a);
    Tween onB = Tweens::Value(0.0f, 10.0f, 1.0f, [&](float v) { other = v; }).SetTarget(b);
    Tween untargeted = Tweens::DelayedCall(1, Note("untargeted call"));
    Frame();
    // With true the tweens are completed, not just dropped: the value goes to 10 and the delayed
    // call runs its callback at once. The result counts the tweens ended.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(journal, ElementsAre("a complete@1", "a call@1"));
    EXPECT_EQ(Tweens::Kill(a), 0);
    // Null matches nothing, not even the delayed call that has no target.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    Frames(60);
    EXPECT_LT(other, 10);
    EXPECT_THAT(journal, ElementsAre("a complete@1", "a call@1"));
}

TEST_F(Tweening, ATweenWhoseTargetIsDestroyedEndsSilently) {
    GameObject* owner = GameObject::Create("Owner");
    int writes = 0;
    Tween t = Tweens::To([&] { return value; },
                         [&](float v) {
                             value = v;
                             ++writes;
                         },
                         10.0f, 1.0f)
                  .SetTarget(owner)
                  .OnUpdate(Note("update"))
                  .OnComplete(Note("complete"));
    Tween call = Tweens::DelayedCall(0.5f, Note("call")).SetTarget(owner);
    // Still in its 60-frame delay when the owner goes, so it has to end without ever starting.
    Tween waiting = ValueTo(-1, 1).SetDelay(1).SetTarget(owner).OnStart(Note("waiting start"));
    Frames(10);
    Engine::Destroy(owner);
    Frame(); // still alive during this frame; gone at its end
    EXPECT_EQ(writes, 11);
    journal.clear();
    Frame();
    EXPECT_EQ(writes, 11);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(waiting.IsActive());
    t.Complete(); // ended: no end value either
    Frames(60);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(writes, 11);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Tweening, TweensRunOnWhileTheirTargetIsInactiveAndAcrossSceneLoads) {
    scenes.Add("Trail", [](Engine&) {});
    scenes.Add("Camp", [](Engine&) {});
    ASSERT_TRUE(engine->LoadSceneNow("Trail"));
    GameObject* guide = GameObject::Create("Guide");
    // Keeps the guide across the load, while the lantern goes with its scene and takes its tween
    // along.
    Engine::DontDestroyOnLoad(guide);
    guide->SetActive(false);
    GameObject* lantern = GameObject::Create("Lantern");
    float lanternGlow = 0;
    Tween onGuide = ValueTo(1, 1).SetTarget(guide).OnComplete(Note("guide complete"));
    Tween onLantern = Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { lanternGlow = v; })
                          .SetTarget(lantern)
                          .OnComplete(Note("lantern complete"));
    // Has no target to lose, so it outlasts the scene load.
    Tweens::DelayedCall(1, Note("call"));
    Frames(10);
    engine->LoadScene("Camp");
    Frames(60);
    EXPECT_THAT(journal, ElementsAre("guide complete@60", "call@60"));
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(onLantern.IsActive()); // its target went with the scene
    EXPECT_LT(lanternGlow, 1);
}

TEST_F(Tweening, AFaultInACallbackIsLoggedAndTheOthersGoOn) {
    GameObject* sign = GameObject::Create("Sign");
    float other = 0;
    int updates = 0;
    // Throws on all 60 updates. Each one is logged with the target's name, and the value still
    // reaches its end.
    ValueTo(1, 1).SetTarget(sign).OnUpdate([&] {
        ++updates;
        throw std::runtime_error("bad update");
    });
    Tweens::Value(0.0f, 1.0f, 1.0f, [&](float v) { other = v; }).OnComplete([] {
        throw std::runtime_error("bad complete");
    });
    Tweens::DelayedCall(0.5f, [] { throw std::runtime_error("bad call"); });
    // The return type is spelled out because a lambda that only throws would deduce void. The
    // single log entry after 60 frames shows that a failed getter is not tried again.
    Tweens::To([]() -> float { throw std::runtime_error("bad getter"); }, [](float) {}, 1.0f, 1.0f);
    Tweens::DelayedCall(1, Note("after"));
    Frames(60);
    EXPECT_EQ(updates, 60); // a fault ends the callback, not the tween
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 1);
    EXPECT_THAT(journal, ElementsAre("after@60"));
    EXPECT_EQ(log.Count("Tween OnUpdate of \"Sign\" failed: bad update"), 60);
    EXPECT_EQ(log.Count("Tween OnComplete failed: bad complete"), 1);
    EXPECT_EQ(log.Count("Delayed call failed: bad call"), 1);
    EXPECT_EQ(log.Count("Tween getter failed: bad getter"), 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
