/*
 * Pins the order of phases within one frame. Hooks, two recorders, a routine, a delayed call, an
 * async completion and a pending destruction all write to one shared journal, which is then
 * compared entry by entry. Everything is queued before the frame runs, so a single frame passes
 * through all the listed phases.
 */
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "tests/core/Recorder.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class FrameOrder : public testing_support::EngineTest {
protected:
    Journal journal;
};

class Stepper : public Recorder {
public:
    using Recorder::Recorder;
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
};

Routine Resumed(Journal& journal) {
    co_await WaitForNextFrame();
    journal.push_back("routine");
}

TEST_F(FrameOrder, PhasesRunInTheirDocumentedOrder) {
    GameObject* go = GameObject::Create("Clock");
    Stepper* s = go->AddComponent<Stepper>(&journal, "B");
    s->StartRoutine(Resumed(journal));
    s->Invoke([this] { journal.push_back("delayed call"); }, 0);
    AsyncOperation op = AsyncOperation::Create();
    op.OnCompleted([this](const AsyncOperation&) { journal.push_back("completion"); });
    op.Complete(true);
    // The first element names std::pair; the element type of the list is deduced from it and the
    // braced ones convert to it.
    for (auto [hook, name] : {std::pair{Engine::Hook::FixedStep, "physics"},
                              {Engine::Hook::Input, "input"},
                              {Engine::Hook::Tweens, "tweens"},
                              {Engine::Hook::Animation, "animation"},
                              {Engine::Hook::Layout, "layout"},
                              {Engine::Hook::Render, "render"},
                              {Engine::Hook::FrameEnd, "frame end"}})
        engine->AddHook(hook, [this, n = std::string(name)] { journal.push_back(n); });
    // The object lives on until the end of the frame, so D can still be added after this request
    // and gets its Start before the teardown.
    Engine::Destroy(go);
    go->AddComponent<Recorder>(&journal, "D")->recordUpdates = false;
    journal.clear();

    Time::SetFixedDeltaTime(testing_support::kFrameTime); // one fixed step per frame
    Frames(1);
    // No FixedUpdate entry is expected although the physics hook fires: the fixed step comes
    // before B.Start.
    EXPECT_THAT(journal,
                ElementsAre("physics", "input", "B.Start", "D.Start", "B.Update", "routine", "delayed call",
                            "tweens", "completion", "animation", "B.LateUpdate", "layout", "render",
                            "B.OnDisable", "D.OnDisable", "B.OnDestroy", "D.OnDestroy", "frame end"));
}

} // namespace
