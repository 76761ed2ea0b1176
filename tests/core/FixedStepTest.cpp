// The fixed step: whole steps of scaled time are run at the start of each frame, at most eight a frame,
// and a frame given as 0 seconds or less runs none.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class StepCounter : public Behaviour {
public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class FixedStep : public testing_support::EngineTest {};

TEST_F(FixedStep, WholeStepsRunAtTheStartOfEachFrameAndNoneInAnEmptyFrame) {
    auto* counter = GameObject::Create("Stepper")->AddComponent<StepCounter>();
    Time::SetFixedDeltaTime(0.02f);
    Frames(1, 0.0199995f); // no step yet; the clock now stands just short of one
    ASSERT_EQ(counter->steps, 0);

    struct Case {
        const char* frame;
        float seconds;
        int steps;
    } const cases[] = {
        {"a frame of 0 s, though 1e-6 s would complete a step", 0, 0},
        {"a negative frame", -0.5f, 0},
        {"the next real frame, which also runs the step owed", 0.02f, 2},
        {"a frame shorter than a step", 0.01f, 0},
        {"a long frame, cut to eight steps", 1.0f, 8},
        {"the frame after it: the backlog was dropped", 0.015f, 1},
    };
    for (const Case& c : cases) {
        counter->steps = 0;
        Frames(1, c.seconds);
        EXPECT_EQ(counter->steps, c.steps) << c.frame;
    }
}

} // namespace
