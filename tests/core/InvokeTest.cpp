/*
 * Checks when delayed and repeating calls run, by having each call note the frame number or a
 * marker in a list and comparing that list after a set number of frames. The host behaviour
 * belongs to the fixture, so its object exists before a test body begins.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Host : public Behaviour {
public:
    std::function<void(Host&)> onUpdate;
    void Update() override {
        if (onUpdate)
            onUpdate(*this);
    }
};

class DelayedCalls : public testing_support::EngineTest {
protected:
    std::vector<int> calls;
    Host* host = GameObject::Create("Host")->AddComponent<Host>();
};

TEST_F(DelayedCalls, RepeatingAtOnceThenEverySecond) {
    // At 60 frames a second the one-second period is 60 frames: 1, 61, 121. The next call would
    // fall in frame 181, past the 130 run here.
    host->InvokeRepeating([&] { calls.push_back(Time::FrameCount()); }, 0, 1);
    Frames(130);
    EXPECT_THAT(calls, ElementsAre(1, 61, 121));
}

TEST_F(DelayedCalls, ADelayOfZeroAskedForDuringUpdateRunsInTheSameFrame) {
    host->onUpdate = [&](Host& h) {
        if (Time::FrameCount() == 2)
            h.Invoke([&] { calls.push_back(Time::FrameCount()); }, 0);
    };
    Frames(3);
    EXPECT_THAT(calls, ElementsAre(2));
}

TEST_F(DelayedCalls, KeepRunningWhileDisabledOrInactiveAndEndWithTheBehaviour) {
    // Half a second is 30 frames, which is the distance between the calls in frames 31 and 61.
    host->InvokeRepeating([&] { calls.push_back(Time::FrameCount()); }, 0.5f, 0.5f);
    host->SetEnabled(false);
    host->gameObject().SetActive(false);
    Frames(61);
    EXPECT_THAT(calls, ElementsAre(31, 61));
    EXPECT_TRUE(host->IsInvoking());
    Engine::Destroy(&host->gameObject());
    Frames(60);
    EXPECT_THAT(calls, ElementsAre(31, 61));
}

TEST_F(DelayedCalls, CancelInvokeDropsEveryPendingCall) {
    host->Invoke([&] { calls.push_back(1); }, 0.2f);
    host->InvokeRepeating([&] { calls.push_back(2); }, 0.1f, 0.1f);
    host->CancelInvoke();
    EXPECT_FALSE(host->IsInvoking());
    Frames(60);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelayedCalls, DestroyWithADelayWaitsScaledTime) {
    GameObject* effect = GameObject::Create("Explosion");
    Ref<GameObject> handle = effect;
    Engine::Destroy(effect, 1.0f);
    // 59 frames fall short of the one second and 61 lie past it; frame 60 itself is left
    // unchecked.
    Frames(59);
    EXPECT_TRUE(handle);
    Frames(2);
    EXPECT_FALSE(handle);
}

} // namespace
