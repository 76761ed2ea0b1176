// The map cameras' input pipeline: which events reach the gestures in a frame, and the mouse read as
// a touch.

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/input/Screen.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputService.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/ScreenSpaceInputLayer.h"
#include "game/Scripts/Map/Cameras/PlatformAgnosticInput.h"
#include "tests/game/GameTest.h"

#include <stdexcept>

using namespace engine;
using namespace Tovik::Maps::Cameras;

namespace {

/// Records what it is shown, frame by frame; optionally consumes it.
struct RecordingGesture : IScreenInputGesture {
    // One entry per PostProcessInput call, empty when no event arrived, so the size counts the
    // passes.
    std::vector<std::vector<InputEvent>> frames;
    std::vector<InputEvent> current;
    bool consume = false;
    void ProcessEvent(const std::shared_ptr<InputEvent>& e) override {
        // Copied before Consume, so the record keeps the event as it was handed over.
        current.push_back(*e);
        if (consume)
            e->Consume(this);
    }
    void PostProcessInput() override {
        frames.push_back(current);
        current.clear();
    }
};

// Runs the service once per engine frame, so each Frames(1) adds one entry to gesture.frames.
class PipelineDriver : public Behaviour {
public:
    // Must stay above service: members are built in declaration order, and service takes a
    // reference to this one.
    RecordingGesture gesture;
    InputService service{gesture};
    void Update() override { service.ProcessFrame(); }
};

class MapCameraInput : public testing_support::GameTest {
protected:
    InputFeed& feed() { return Input::Feed(); }
};

// The steps form one continuous session: each starts from the fingers and buttons the previous one
// left down, so their order matters.
TEST_F(MapCameraInput, EachFrameHandsTheGesturesTheEventsOfOneSourceOnly) {
    auto* driver = GameObject::Create("Pipeline")->AddComponent<PipelineDriver>();
    struct Expected {
        InputPhase phase;
        int id;
        bool scroll; // a wheel delta is present (mouse events only)
    };
    struct Step {
        const char* what;
        std::function<void()> input;
        std::vector<Expected> events;
        // Expected x and y of the first event as fractions of the screen: pixel (540, 960) gives
        // (0.5, 0.5) and (108, 192) gives (0.1, 0.1), so the screen is 1080 by 1920. z is not
        // compared.
        Vector3 firstPosition;
    };
    const std::vector<Step> steps = {
        {"nothing in use: button 0 hovers",
         [] { Input::Feed().Scroll(2); },
         {{InputPhase::Hovered, 0, true}},
         {}},
        {"a finger and the wheel: only the finger",
         [] {
             Input::Feed().TouchDown(7, {540, 960});
             // The wheel turns in the same frame, yet no mouse event may appear beside the finger.
             Input::Feed().Scroll(1);
         },
         {{InputPhase::Began, 7, false}},
         {0.5f, 0.5f, 0}},
        {"a finger held still", [] {}, {{InputPhase::Held, 7, false}}, {0.5f, 0.5f, 0}},
        {"the finger lifts",
         [] {
             Input::Feed().TouchUp(7, {540, 960});
         },
         {{InputPhase::Ended, 7, false}},
         {0.5f, 0.5f, 0}},
        {"buttons 1 and 2 held together",
         [] {
             // The hover of button 0 still comes first, ahead of the held buttons in id order.
             // Each mouse event carries a wheel delta even though the wheel does not turn here.
             Input::Feed().MouseDown(1, {108, 192});
             Input::Feed().MouseDown(2, {108, 192});
         },
         {{InputPhase::Hovered, 0, true}, {InputPhase::Began, 1, true}, {InputPhase::Began, 2, true}},
         {0.1f, 0.1f, 0}},
        {"still held",
         [] {},
         {{InputPhase::Hovered, 0, true}, {InputPhase::Held, 1, true}, {InputPhase::Held, 2, true}},
         {0.1f, 0.1f, 0}},
        {"released",
         [] {
             Input::Feed().MouseUp(1, {108, 192});
             Input::Feed().MouseUp(2, {108, 192});
         },
         {{InputPhase::Hovered, 0, true}, {InputPhase::Ended, 1, true}, {InputPhase::Ended, 2, true}},
         {0.1f, 0.1f, 0}},
        {"the primary button is polled as a touch",
         [] {
             // Pressing button 0 replaces the hover event with a single touch that has the mouse
             // pointer's id and no wheel delta.
             Input::Feed().MouseDown(0, {108, 192});
         },
         {{InputPhase::Began, InputState::kMousePointerId, false}},
         {0.1f, 0.1f, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.input();
        // The input is fed before the frame runs, so this frame's pass is the one that sees it.
        Frames(1);
        const std::vector<InputEvent>& seen = driver->gesture.frames.back();
        // Stops here on a mismatch, since the loop below indexes both lists by the same i.
        ASSERT_EQ(seen.size(), step.events.size());
        for (size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].Phase, step.events[i].phase) << i;
            EXPECT_EQ(seen[i].Transform.Id, step.events[i].id) << i;
            EXPECT_EQ(seen[i].ScrollDelta.has_value(), step.events[i].scroll) << i;
        }
        EXPECT_NEAR(seen[0].Transform.Position.x, step.firstPosition.x, 1e-6f);
        EXPECT_NEAR(seen[0].Transform.Position.y, step.firstPosition.y, 1e-6f);
    }
    EXPECT_EQ(driver->gesture.frames.front()[0].ScrollDelta, Vector2(0, 2));
    EXPECT_EQ(driver->gesture.frames.size(), steps.size()); // the layer ran in every frame
}

// Drives the layer directly, without a frame or a service, so that two gestures can compete for
// one event.
TEST_F(MapCameraInput, AConsumedEventIsHiddenFromTheLaterGesturesAndCannotBeConsumedAgain) {
    RecordingGesture first, second;
    first.consume = true;
    ScreenSpaceInputLayer layer;
    // Registration order is the order of offering: first sees the event and consumes it before
    // second's turn.
    layer.Register(first);
    layer.Register(second);
    auto e =
        std::make_shared<InputEvent>(nullptr, InputPhase::Began, 0.0f, TransformData(3, {}), std::nullopt);
    layer.ProcessEvents({e});
    ASSERT_EQ(first.frames.size(), 1u);
    EXPECT_EQ(first.frames[0].size(), 1u);
    ASSERT_EQ(second.frames.size(), 1u); // post-processed all the same
    EXPECT_TRUE(second.frames[0].empty());
    EXPECT_EQ(e->ConsumedBy(), &first);
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked too.
    try {
        e->Consume(&second);
        FAIL() << "a second Consume must fail";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "InputEvent already consumed");
    }
    // The refused call leaves the first consumer in place.
    EXPECT_EQ(e->ConsumedBy(), &first);
}

// Follows one press, hold, move and release of button 0. The touch still counts in the frame of
// its release and is gone in the next.
TEST_F(MapCameraInput, OffMobileThePrimaryMouseButtonIsTheOnlyTouch) {
    struct Step {
        std::function<void()> input;
        int count;
        // With no touch, GetTouch is expected to return Canceled with zero position and delta.
        TouchPhase phase;
        Vector2 position, delta;
    };
    const Step steps[] = {
        {[] {}, 0, TouchPhase::Canceled, {0, 0}, {0, 0}},
        {[] {
             Input::Feed().MouseDown(0, {100, 200});
         },
         1,
         TouchPhase::Began,
         {100, 200},
         {0, 0}},
        {[] {}, 1, TouchPhase::Stationary, {100, 200}, {0, 0}},
        {[] {
             // The delta is measured from the previous frame's position: (110, 230) - (100, 200) =
             // (10, 30).
             Input::Feed().MouseMove({110, 230});
         },
         1,
         TouchPhase::Moved,
         {110, 230},
         {10, 30}},
        {[] {
             // Release and movement fall in one frame: the phase is Ended, not Moved, but the
             // delta (113, 234) - (110, 230) = (3, 4) is still reported.
             Input::Feed().MouseUp(0, {113, 234});
         },
         1,
         TouchPhase::Ended,
         {113, 234},
         {3, 4}},
        {[] {}, 0, TouchPhase::Canceled, {0, 0}, {0, 0}},
    };
    int frame = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(frame++);
        s.input();
        Frames(1);
        EXPECT_EQ(PlatformAgnosticInput::TouchCount(), s.count);
        for (int read = 0; read < 2; ++read) { // a second read in the frame gives the same touch
            // Index 5 lies beyond the count, which is at most 1, and still yields the mouse's
            // touch.
            const Touch t = PlatformAgnosticInput::GetTouch(5);
            EXPECT_EQ(t.phase, s.phase);
            EXPECT_EQ(t.position, s.position);
            EXPECT_EQ(t.deltaPosition, s.delta);
        }
    }
}

} // namespace
