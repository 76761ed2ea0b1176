/*
 * Checks how coroutine routines are started, resumed and ended by their host behaviour. A routine
 * body runs inside StartRoutine up to its first wait and is then resumed from the frame loop; the
 * bodies leave text steps or tick counts that show in which frame each part ran. Several bodies
 * hold references to a test's locals or to the fixture's list across their waits, so those must
 * live as long as the routine can still be resumed.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Host : public Behaviour {};

class Routines : public testing_support::EngineTest {
protected:
    std::vector<std::string> steps;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

Routine Counter(std::vector<std::string>& steps, int count) {
    for (int i = 0; i < count; ++i) {
        steps.push_back("step " + std::to_string(i) + " frame " + std::to_string(Time::FrameCount()));
        co_await WaitForNextFrame();
    }
    steps.push_back("done");
}

// Step 0 runs in frame 0, inside StartRoutine. Frames 1 and 2 give the next two steps, and the
// resume in frame 3 leaves the loop and adds "done".
TEST_F(Routines, RunSynchronouslyToTheFirstWaitThenOncePerFrame) {
    RoutineHandle h = host->StartRoutine(Counter(steps, 3));
    EXPECT_THAT(steps, ElementsAre("step 0 frame 0"));
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("step 0 frame 0", "step 1 frame 1", "step 2 frame 2", "done"));
    EXPECT_FALSE(engine->Routines().IsRunning(h));
}

Routine WaitScaled(std::vector<std::string>& steps, float seconds) {
    co_await WaitForSeconds(seconds);
    steps.push_back("after " + std::to_string(Time::FrameCount()));
}

Routine WaitReal(std::vector<std::string>& steps, float seconds) {
    co_await WaitForSecondsRealtime(seconds);
    steps.push_back("real after " + std::to_string(Time::FrameCount()));
}

// One second is 60 frames of real time, and the real wait ends in frame 61. At half speed the
// scaled second takes 120 frames, so that wait ends in frame 121.
TEST_F(Routines, ScaledWaitsFollowTheTimeScaleAndRealWaitsDoNot) {
    host->StartRoutine(WaitScaled(steps, 1.0f));
    host->StartRoutine(WaitReal(steps, 1.0f));
    Time::SetTimeScale(0.5f);
    Frames(61);
    EXPECT_THAT(steps, ElementsAre("real after 61"));
    Frames(60);
    EXPECT_THAT(steps, ElementsAre("real after 61", "after 121"));
}

TEST_F(Routines, AWaitShorterThanAFrameStillWaitsForTheNextFrame) {
    // The input hook comes before the routines within a frame, so a routine started here could be
    // resumed in the same frame if the elapsed time alone decided.
    engine->AddHook(Engine::Hook::Input, [&] {
        if (Time::FrameCount() == 2)
            host->StartRoutine(WaitScaled(steps, 0.001f));
    });
    Frames(2);
    EXPECT_TRUE(steps.empty());
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("after 3"));
}

Routine Until(std::vector<std::string>& steps, const bool& flag) {
    // A named local, so the predicate lives in the coroutine frame for the whole wait. It reads
    // the caller's flag by reference and thus sees it change.
    auto raised = [&] { return flag; };
    co_await WaitUntil(raised);
    steps.push_back("flag seen at " + std::to_string(Time::FrameCount()));
}

TEST_F(Routines, WaitUntilChecksOncePerFrame) {
    bool flag = false;
    host->StartRoutine(Until(steps, flag));
    Frames(5);
    // Raised between frames 5 and 6, so the check in frame 6 is the first that can see it.
    flag = true;
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("flag seen at 6"));
}

Routine Forever(int& ticks) {
    while (true) {
        ++ticks;
        co_await WaitForNextFrame();
    }
}

TEST_F(Routines, EndWithDeactivationAndDestructionButNotWithDisabling) {
    int ticks = 0;
    host->StartRoutine(Forever(ticks));
    host->SetEnabled(false);
    Frames(2);
    // One tick inside StartRoutine and one in each of the two frames.
    EXPECT_EQ(ticks, 3); // disabling only the behaviour does not end it

    host->gameObject().SetActive(false);
    Frames(2);
    host->gameObject().SetActive(true);
    Frames(2);
    // Still 3 after reactivation: making the object inactive ended the routine, it did not pause
    // it.
    EXPECT_EQ(ticks, 3);

    host->SetEnabled(true);
    host->StartRoutine(Forever(ticks));
    EXPECT_EQ(ticks, 4);
    Engine::Destroy(&host->gameObject());
    Frames(3);
    // The first of the three frames still resumes the routine, since the object lives until that
    // frame ends; the other two add nothing.
    EXPECT_EQ(ticks, 5); // one more step in the frame of the destroy request
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefusedWithAnError) {
    int ticks = 0;
    host->gameObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(Forever(ticks)));
    // Calling Forever only creates the routine. Its body begins in StartRoutine, so a refused
    // start leaves the count at zero.
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(log.Contains("cannot start: the object is inactive", LogLevel::Error));
}

TEST_F(Routines, CanBeStoppedOneByOneOrAllAtOnce) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartRoutine(Forever(a));
    host->StartRoutine(Forever(b));
    Frames(1);
    host->StopRoutine(ha);
    Frames(1);
    // Both have ticked twice by the end of the first frame, at the start and on one resume. Then a
    // is stopped and stays at 2, while b goes on to 3.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    host->StopAllRoutines();
    Frames(1);
    EXPECT_EQ(b, 3);
}

Routine Inner(std::vector<std::string>& steps) {
    steps.push_back("inner start");
    co_await WaitForNextFrame();
    steps.push_back("inner end");
}

Routine Outer(std::vector<std::string>& steps) {
    steps.push_back("outer start");
    // The inner routine starts at once, and the outer one continues in the same frame in which the
    // inner one ends, so nesting costs no extra frame.
    co_await Inner(steps);
    steps.push_back("outer end");
}

TEST_F(Routines, NestedRoutinesRunInsideTheirCaller) {
    host->StartRoutine(Outer(steps));
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start"));
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("outer start", "inner start", "inner end", "outer end"));
}

Routine Faulty(std::vector<std::string>& steps) {
    co_await WaitForNextFrame();
    Ref<GameObject> absent;
    steps.push_back("before");
    // Using the absent reference faults here, in the middle of a resume. The routine is dropped,
    // so the next step is not reached in the later frames either.
    absent->SetActive(false);
    steps.push_back("never");
}

TEST_F(Routines, AFaultEndsTheRoutineAndIsLogged) {
    host->StartRoutine(Faulty(steps));
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("before"));
    EXPECT_TRUE(log.Contains("Routine of Host on \"Host\" failed", LogLevel::Error));
    EXPECT_EQ(engine->Routines().Count(), 0u);
}

// The operation is taken by value, so the coroutine keeps its own handle; completing the test's
// handle is still seen through it.
Routine WaitOp(std::vector<std::string>& steps, AsyncOperation op) {
    co_await WaitForOperation(op);
    steps.push_back(op.succeeded() ? "succeeded" : "failed");
}

TEST_F(Routines, WaitForAnOperationCompletedAtTheCompletionPoint) {
    AsyncOperation op = AsyncOperation::Create();
    host->StartRoutine(WaitOp(steps, op));
    op.Complete(true);
    EXPECT_FALSE(op.isDone()); // never inside the call that finished it
    Frames(1);
    EXPECT_TRUE(op.isDone());
    // The completion point comes after the routines within a frame. The operation is done by the
    // end of this frame, but the waiting routine sees that in the next one.
    EXPECT_TRUE(steps.empty());
    Frames(1);
    EXPECT_THAT(steps, ElementsAre("succeeded"));
}

TEST_F(Routines, ManyFrameWaitsResumeEveryFrame) {
    int ticks = 0;
    for (int i = 0; i < 2000; ++i)
        host->StartRoutine(Forever(ticks));
    Frames(3);
    // Each of the 2000 routines ticks once at its start and once in each of the three frames: 2000
    // * 4 = 8000.
    EXPECT_EQ(ticks, 8000);
}

} // namespace
