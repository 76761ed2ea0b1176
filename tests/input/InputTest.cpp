// Touches, mouse, keys and the finger-up event as game code reads them frame by frame.

#include "engine/input/Input.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

class InputTest : public testing_support::EngineTest {
protected:
    // Events handed to this feed are queued and take effect when a frame runs, so a test feeds
    // first, then calls Frames, then polls.
    InputFeed& feed() { return Input::Feed(); }
};

// What a behaviour polling the input in Update saw, frame by frame.
class TouchRecorder : public Behaviour {
public:
    // Gets one entry per Update, an empty one when there is no touch, so an index here is a frame
    // number and the size is the number of frames run.
    std::vector<std::vector<Touch>> frames;
    void Update() override {
        std::vector<Touch> now;
        for (int i = 0; i < Input::touchCount(); ++i)
            now.push_back(Input::GetTouch(i));
        frames.push_back(now);
    }
};

TEST_F(InputTest, AFingerBeginsStaysStillMovesEndsAndThenLeavesTheList) {
    auto* rec = GameObject::Create("Reader")->AddComponent<TouchRecorder>();
    feed().TouchDown(7, {100, 200});
    Frames(1);
    Frames(1); // held still
    feed().TouchMove(7, {130, 240});
    Frames(1);
    feed().TouchUp(7, {135, 250});
    Frames(1);
    Frames(1);

    // Fatal on mismatch, because the checks below index frames 0 to 4.
    ASSERT_EQ(rec->frames.size(), 5u);
    struct Expected {
        TouchPhase phase;
        Vector2 position, delta;
    };
    // One row for each frame in which the finger is listed. A delta runs from the position
    // reported a frame earlier: {130, 240} - {100, 200} = {30, 40}, then {135, 250} - {130, 240} =
    // {5, 10}. A release can therefore carry movement of its own.
    const Expected expected[] = {
        {TouchPhase::Began, {100, 200}, {0, 0}},
        {TouchPhase::Stationary, {100, 200}, {0, 0}},
        {TouchPhase::Moved, {130, 240}, {30, 40}},
        {TouchPhase::Ended, {135, 250}, {5, 10}},
    };
    for (size_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(rec->frames[f].size(), 1u);
        const Touch& t = rec->frames[f][0];
        EXPECT_EQ(t.fingerId, 7);
        EXPECT_EQ(t.phase, expected[f].phase);
        EXPECT_EQ(t.position, expected[f].position);
        EXPECT_EQ(t.deltaPosition, expected[f].delta);
    }
    // An ended touch is listed for one frame and then dropped. With the list empty, index 0 is
    // already out of range, and GetTouch throws instead of returning a default touch.
    EXPECT_TRUE(rec->frames[4].empty());
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(InputTest, TouchIndicesFollowTouchDownOrderAmongCurrentTouches) {
    feed().TouchDown(5, {10, 10});
    feed().TouchDown(2, {20, 20});
    feed().TouchDown(9, {30, 30});
    Frames(1);
    feed().TouchUp(5, {10, 10});
    // Two frames are needed: the first lists finger 5 as ended, the second drops it. Finger 2 is
    // then at index 0 and finger 9 at index 1, so finger 5 is appended at index 2 when it returns
    // and does not get its old place back.
    Frames(2);
    feed().TouchDown(5, {40, 40});
    Frames(1);

    ASSERT_EQ(Input::touchCount(), 3);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 9);
    EXPECT_EQ(Input::GetTouch(2).fingerId, 5);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Began);
    // The mouse position follows the first touch.
    EXPECT_EQ(Input::mousePosition(), Vector2(20, 20));
}

TEST_F(InputTest, AReleaseQueuedWithItsPressIsAppliedOneFrameLater) {
    // Press and release are both queued before a frame runs. Applied together they would hide the
    // Began phase from code that polls, so the release is held back: frame one shows Began, frame
    // two Ended, frame three no touch.
    feed().TouchDown(1, {50, 60});
    feed().TouchUp(1, {50, 60});
    feed().MouseDown(1, {5, 5}); // button 1: button 0 would be polled as a touch too
    // The queue keeps its order. The mouse press stands behind the held-back touch release and so
    // arrives in frame two, and this release, queued with its press, moves on to frame three.
    feed().MouseUp(1, {5, 5});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_FALSE(Input::GetMouseButtonDown(1)); // queued after the deferred touch release

    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    // In the frame of the press the button counts both as just pressed and as held; in the frame
    // of the release it is no longer held.
    EXPECT_TRUE(Input::GetMouseButton(1));

    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButtonUp(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
}

// Every reader of a frame sees the same down and up flags, in every phase of the frame.
class ButtonReader : public Behaviour {
public:
    // Each frame in which a flag reads true adds 1, so a total above 1 means that one press or
    // release was seen in several frames.
    int downsInUpdate = 0, downsInLateUpdate = 0, ups = 0;
    void Update() override {
        downsInUpdate += Input::GetMouseButtonDown(1);
        ups += Input::GetMouseButtonUp(1);
    }
    void LateUpdate() override { downsInLateUpdate += Input::GetMouseButtonDown(1); }
};

TEST_F(InputTest, MouseButtonFlagsLastTheWholeFrameForEveryReader) {
    auto* a = GameObject::Create("A")->AddComponent<ButtonReader>();
    auto* b = GameObject::Create("B")->AddComponent<ButtonReader>();
    feed().MouseDown(1, {300, 400});
    Frames(1);
    // The button stays held through these frames. A down flag that outlived its own frame would be
    // counted again here.
    Frames(3);
    feed().MouseUp(1, {310, 420});
    Frames(2);

    // Exactly 1 for both readers and both phases shows that reading a flag does not use it up;
    // otherwise one of the counts would stay 0.
    for (ButtonReader* r : {a, b}) {
        EXPECT_EQ(r->downsInUpdate, 1);
        EXPECT_EQ(r->downsInLateUpdate, 1);
        EXPECT_EQ(r->ups, 1);
    }
    // No MouseMove was fed: the position that comes with a button event moves the pointer too.
    EXPECT_EQ(Input::mousePosition(), Vector2(310, 420));
    EXPECT_FALSE(Input::GetMouseButton(6)); // no such button
}

TEST_F(InputTest, KeysByNameAndTheRawAxes) {
    struct Case {
        std::vector<const char*> held;
        float horizontal, vertical;
    };
    // Arrow keys and letters drive the same axes, and opposite keys cancel out: "left" gives -1
    // and "d" gives +1, together 0. "down" with "right" shows that the axes are independent, and
    // an upper-case "W" works as a key name.
    const Case cases[] = {
        {{}, 0, 0},    {{"right"}, 1, 0},          {{"a"}, -1, 0}, {{"left", "d"}, 0, 0},
        {{"W"}, 0, 1}, {{"down", "right"}, 1, -1},
    };
    // The cases share one engine, so each releases its keys and runs a frame before the next
    // starts; a key left down would add to the axis values of the following case.
    for (const Case& c : cases) {
        for (const char* k : c.held)
            feed().KeyDown(k);
        Frames(1);
        EXPECT_EQ(Input::GetAxisRaw("Horizontal"), c.horizontal);
        EXPECT_EQ(Input::GetAxisRaw("Vertical"), c.vertical);
        for (const char* k : c.held) {
            EXPECT_TRUE(Input::GetKey(k));
            EXPECT_TRUE(Input::GetKeyDown(k));
            feed().KeyUp(k);
        }
        Frames(1);
        for (const char* k : c.held) {
            EXPECT_FALSE(Input::GetKey(k));
            EXPECT_TRUE(Input::GetKeyUp(k));
        }
    }
    // Read twice on purpose: an axis that is not set up gives 0 both times but is logged once, so
    // polling it each frame does not flood the log.
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(Input::GetAxisRaw("Jump"), 0);
    EXPECT_EQ(log.Count("Input axis \"Jump\" is not set up"), 1);
}

TEST_F(InputTest, WheelAndTypedTextLastOneFrame) {
    feed().Scroll(1);
    feed().Scroll(2);
    feed().Text("hé");
    Frames(1);
    // Scroll steps fed before the same frame add up, 1 + 2 = 3, and land in y.
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(Input::inputString(), "hé");
    Frames(1);
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, FingerUpIsRaisedInTheInputPhaseForTouchesAndSimulatedTouches) {
    std::vector<Vector2> ups;
    Input::onFingerUp().AddListener([&](Vector2 p) { ups.push_back(p); });
    feed().TouchDown(3, {1, 2});
    Frames(1);
    feed().TouchUp(3, {4, 5});
    Frames(1);
    // The listener gets the place of the release, {4, 5}, not that of the press.
    EXPECT_EQ(ups, (std::vector<Vector2>{{4, 5}}));

    // The mouse raises it only while it simulates a touch.
    feed().MouseDown(0, {10, 10});
    Frames(1);
    feed().MouseUp(0, {11, 12});
    Frames(1);
    EXPECT_EQ(ups.size(), 1u);

    Input::SetTouchSimulation(true);
    feed().MouseDown(0, {20, 20});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    // A simulated touch carries this id, which tells it apart from the finger ids passed to
    // TouchDown.
    EXPECT_EQ(Input::GetTouch(0).fingerId, InputState::kMousePointerId);
    feed().MouseMove({25, 30});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    feed().MouseUp(0, {26, 31});
    Frames(1);
    EXPECT_EQ(ups.back(), Vector2(26, 31));
    EXPECT_EQ(ups.size(), 2u);
}

TEST_F(InputTest, TouchPollingReadsTheMouseButtonAsTheFirstTouchWithoutRaisingFingerUps) {
    auto* rec = GameObject::Create("Reader")->AddComponent<TouchRecorder>();
    int ups = 0;
    Input::onFingerUp().AddListener([&](Vector2) { ++ups; });
    feed().TouchDown(4, {500, 500});
    // Simulation is off here, yet polling lists the pressed button as a touch. It takes index 0
    // and pushes finger 4, which went down earlier, to index 1.
    feed().MouseDown(0, {10, 20});
    Frames(1);
    Frames(1);
    feed().MouseMove({13, 24});
    Frames(1);
    feed().MouseUp(0, {14, 26});
    Frames(1);
    Frames(1);
    struct Expected {
        TouchPhase phase;
        Vector2 position, delta;
    };
    // Polled mouse touches go through the same phases as a finger, with deltas from frame to
    // frame: {13, 24} - {10, 20} = {3, 4}, then {14, 26} - {13, 24} = {1, 2}.
    const Expected expected[] = {
        {TouchPhase::Began, {10, 20}, {0, 0}},
        {TouchPhase::Stationary, {10, 20}, {0, 0}},
        {TouchPhase::Moved, {13, 24}, {3, 4}},
        {TouchPhase::Ended, {14, 26}, {1, 2}},
    };
    ASSERT_EQ(rec->frames.size(), 5u);
    for (size_t f = 0; f < 4; ++f) {
        SCOPED_TRACE(f);
        ASSERT_EQ(rec->frames[f].size(), 2u);
        const Touch& t = rec->frames[f][0];
        EXPECT_EQ(t.fingerId, InputState::kMousePointerId);
        EXPECT_EQ(t.phase, expected[f].phase);
        EXPECT_EQ(t.position, expected[f].position);
        EXPECT_EQ(t.deltaPosition, expected[f].delta);
        EXPECT_EQ(rec->frames[f][1].fingerId, 4);
    }
    // Finger 4 was never released, so it alone remains once the mouse touch has ended.
    ASSERT_EQ(rec->frames[4].size(), 1u);
    EXPECT_EQ(ups, 0);
    EXPECT_EQ(Input::mousePosition(), Vector2(500, 500)); // still follows the finger

    // While the button simulates a touch it is that touch, once.
    Input::SetTouchSimulation(true);
    feed().MouseDown(0, {30, 30});
    Frames(1);
    // Finger 4 and the simulated touch make 2. Listing the polled button next to the simulated
    // touch would give 3.
    EXPECT_EQ(Input::touchCount(), 2);
    feed().MouseUp(0, {30, 30});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 2);
    // The ended touch is still listed in this frame, and its release raised the event because
    // simulation was on when the button went up.
    EXPECT_EQ(ups, 1);
}

TEST_F(InputTest, TouchSimulationIsOnWhileAnyRequestStands) {
    EXPECT_FALSE(Input::IsTouchSimulationOn());
    // Requests are counted, whichever call makes them: this one and the next make 2, the removal
    // leaves 1, and simulation stays on until SetTouchSimulation(false) takes the last one back.
    Input::AddTouchSimulationUser();
    Input::SetTouchSimulation(true);
    Input::RemoveTouchSimulationUser();
    EXPECT_TRUE(Input::IsTouchSimulationOn());

    feed().MouseDown(0, {50, 50});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    Input::SetTouchSimulation(false);
    EXPECT_FALSE(Input::IsTouchSimulationOn());
    Frames(1); // switching off while pressed cancels the simulated touch
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frames(1);
    // No MouseUp was fed, so the button is still down, yet polling does not pick the cancelled
    // press up again as a touch.
    EXPECT_EQ(Input::touchCount(), 0);

    Input::SetTouchSimulation(false); // one more than asked for
    EXPECT_TRUE(log.Contains("Touch simulation was switched off more often than on", LogLevel::Warning));
    // The surplus call is reported and otherwise has no effect.
    EXPECT_FALSE(Input::IsTouchSimulationOn());
}

TEST_F(InputTest, EachEngineStartsWithNoInput) {
    feed().TouchDown(1, {1, 1});
    feed().KeyDown("space");
    Input::SetTouchSimulation(true);
    Frames(1);
    // Destroys the old engine before the next one is built; assigning the new engine directly
    // would construct it while the old one still exists.
    engine.reset();
    engine = std::make_unique<Engine>();
    Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey("space"));
    EXPECT_FALSE(Input::IsTouchSimulationOn());
}

} // namespace
