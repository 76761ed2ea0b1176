// The map's cameras as a player moves them: the orbit camera's placement and its gestures (wheel,
// pinch, twist, swipe, double tap), the top-down camera's zoom and the drag-orbit rig. The screen is
// the phone the map is tuned for: 1080 x 1920 pixels at 432 dots per inch (2.5 inches wide).

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/CameraGestureTracker.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/ZoomCurveEvaluator.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"
#include "game/Scripts/Map/Cameras/OrthographicCamera/OrthographicCameraController.h"
#include "game/Scripts/OrbitCamera.h"
#include "tests/game/GameTest.h"

#include <cmath>

using namespace engine;
using namespace Tovik::Maps::Cameras;

namespace {

// Feeds touches, wheel steps and pointer moves into the input system, runs frames, and compares
// the resulting zoom, angle and camera placement with expected figures. Orbit() builds the focus
// and the camera and leaves them in two fields that Distance and Pitch read, so it has to run
// before them. Input is fed first and takes effect in the Frames call that follows. Gesture tests
// that loop over cases restart the engine for each case and build the camera again. TopDownCamera
// derives from this fixture and puts its own camera in the same field.
class MapCameras : public testing_support::GameTest {
protected:
    MapCameras() {
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(432);
    }

    /// The map's orbit camera around a focus object at `focusAt`, set up as the map template does.
    OrbitCameraController* Orbit(GestureSettings settings = {}, Vector3 focusAt = {}) {
        focus = GameObject::Create("MapCenter");
        focus->transform().SetPosition(focusAt);
        GameObject* go = GameObject::Create("MapOrbitCamera");
        // The object stays inactive while its fields are filled in, so the controller first wakes
        // with its camera, focus and gesture settings in place.
        go->SetActive(false);
        camera = go->AddComponent<Camera>();
        camera->isMainCamera = true;
        camera->fieldOfView = 50;
        camera->nearClipPlane = 1;
        camera->farClipPlane = 3000;
        auto* orbit = go->AddComponent<OrbitCameraController>();
        orbit->_camera = camera;
        orbit->_focusObject = focus;
        orbit->_gestureSettings = settings;
        go->SetActive(true);
        Frames(1);
        return orbit;
    }
    static float Zoom(const OrbitCameraController* o) { return o->gestureTracker()->ZoomFraction(); }
    static float Angle(const OrbitCameraController* o) { return o->gestureTracker()->RotationAngleDegrees(); }
    /// Horizontal distance of the camera from the focus.
    float Distance() const {
        Vector3 d = camera->transform().position() - focus->transform().position();
        // Height is left out, so this compares with the curve's distance (80 at the start) and not
        // with the slanted line of sight.
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    /// Degrees below the horizon the camera looks.
    float Pitch() const { return std::asin(-camera->transform().forward().y) * Mathf::Rad2Deg; }
    // Turns viewport fractions into pixels, y counted from the bottom edge: (0.5, 0.05) is pixel
    // (540, 96). The size is fixed here, so it must match the one given to Screen.
    static Vector2 Px(float x, float y) { return {x * 1080, y * 1920}; }
    /// Two fingers (ids 1 and 2) on a horizontal line through (x, y), `distance` viewport units apart.
    static void TwoFingers(bool down, float x, float y, float distance) {
        // Finger 1 is on the left, finger 2 on the right: at x = 0.5 and a distance of 0.2 they
        // land on pixels 432 and 648. The line stays level, so changing the distance is a pure
        // pinch without a turn.
        for (int f : {1, 2}) {
            const Vector2 p = Px(x + (f == 1 ? -0.5f : 0.5f) * distance, y);
            down ? Input::Feed().TouchDown(f, p) : Input::Feed().TouchMove(f, p);
        }
    }
    /// An interface image over the bottom `height` pixels of the screen.
    void BottomBar(float height) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* bar = GameObject::Create("Bar");
        bar->transform().SetParent(&canvas->transform(), false);
        auto* rt = bar->AddComponent<RectTransform>();
        // With both anchors in the bottom left corner, sizeDelta is the bar's full size and the
        // position is measured from that corner.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->anchoredPosition = {540, height / 2};
        rt->sizeDelta = {1080, height};
        bar->AddComponent<Image>();
        // Lays the bar out now, so that its rectangle is ready for the first pointer test.
        Canvas::ForceUpdateCanvases();
    }

    GameObject* focus = nullptr;
    Camera* camera = nullptr;
};

TEST_F(MapCameras, TheZoomCurveGivesDistancePitchAndHeight) {
    const ZoomCurveEvaluator curve(23, 99, 20, 60, 10);
    struct Case {
        float zoom, distance, pitch, height;
    };
    // Distance grows evenly with zoom, pitch with its square, and height is 10 plus distance times
    // the tangent of the pitch. For 0.75: 23 + 0.75 x 76 = 80, 20 + 0.5625 x 40 = 42.5 degrees, 10
    // + 80 x tan 42.5 = 83.31.
    for (Case c : {Case{0, 23, 20, 18.37f}, Case{0.5f, 61, 30, 45.22f}, Case{0.75f, 80, 42.5f, 83.31f},
                   Case{1, 99, 60, 181.47f}}) {
        SCOPED_TRACE(c.zoom);
        const float d = curve.GetDistanceFromZoomFraction(c.zoom);
        EXPECT_NEAR(d, c.distance, 1e-4f);
        EXPECT_NEAR(curve.GetAngleFromDistance(d), c.pitch, 1e-4f);
        EXPECT_NEAR(curve.GetElevationFromDistance(d), c.height, 0.01f);
    }
}

TEST_F(MapCameras, TheCameraStartsBehindTheFocusLookingNorthAndSetStartPositionPutsItBack) {
    OrbitCameraController* orbit = Orbit({}, Vector3(5, 0, 7));
    // The focus is off the origin so that a placement ignoring it would show. At the starting zoom
    // of 0.75 the camera is 80 units behind: z = 7 - 80 = -73.
    const Vector3 expected(5, 83.31f, -73);
    EXPECT_NEAR((camera->transform().position() - expected).Magnitude(), 0, 0.01f);
    EXPECT_NEAR(Pitch(), 42.5f, 1e-3f);
    EXPECT_NEAR(camera->transform().forward().x, 0, 1e-6f); // heading 0: it looks along +z
    EXPECT_GT(camera->transform().forward().z, 0);

    TwoFingers(true, 0.5f, 0.5f, 0.2f);
    Frames(1);
    TwoFingers(false, 0.5f, 0.5f, 0.3f);
    Frames(1);
    // Makes sure the pinch moved the camera; otherwise the reset below could pass by doing
    // nothing.
    ASSERT_NE(Zoom(orbit), 0.75f);
    // No frame runs before the checks that follow, so this call has to move the camera itself.
    orbit->SetStartPosition();
    EXPECT_EQ(Zoom(orbit), 0.75f);
    EXPECT_EQ(Angle(orbit), 0);
    EXPECT_NEAR((camera->transform().position() - expected).Magnitude(), 0, 0.01f);
}

TEST_F(MapCameras, APinchZoomsByTheScreensWidthInInches) {
    struct Case {
        float dpi, from, to, zoom;
    };
    // An inch of spread is worth 2 of zoom. 0.1 of 2.5 inches is 0.25 inch, so 0.75 - 0.5 = 0.25;
    // closing by as much would give 1.25 and stops at 1. Without a density, 0.01 of 6.75 inches is
    // 0.0675 inch, and 0.75 - 0.135 = 0.615.
    for (Case c : {Case{432, 0.2f, 0.3f, 0.25f}, Case{432, 0.3f, 0.2f, 1}, // apart is closer; clamped
                   Case{0, 0.2f, 0.21f, 0.615f}}) { // unknown density: 160 dpi, 6.75 inches
        SCOPED_TRACE(c.dpi);
        Restart();
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(c.dpi);
        OrbitCameraController* orbit = Orbit();
        TwoFingers(true, 0.5f, 0.6f, c.from);
        Frames(1);
        // Landing the fingers only sets the reference distance; the zoom must not jump to suit it.
        EXPECT_EQ(Zoom(orbit), 0.75f);
        TwoFingers(false, 0.5f, 0.6f, c.to);
        Frames(1);
        EXPECT_NEAR(Zoom(orbit), c.zoom, 1e-5f);
        EXPECT_EQ(Angle(orbit), 0);
    }
}

TEST_F(MapCameras, APinchFromTwoTenthsToThreeTenthsBringsTheCameraTo42UnitsAndTwentyTwoAndAHalfDegrees) {
    OrbitCameraController* orbit = Orbit();
    TwoFingers(true, 0.5f, 0.5f, 0.2f);
    Frames(1);
    TwoFingers(false, 0.5f, 0.5f, 0.3f);
    Frames(1);
    EXPECT_NEAR(Zoom(orbit), 0.25f, 1e-5f);
    // Zoom 0.25 gives 23 + 0.25 x 76 = 42 units and 20 + 0.0625 x 40 = 22.5 degrees.
    EXPECT_NEAR(Distance(), 42, 1e-3f);
    EXPECT_NEAR(Pitch(), 22.5f, 1e-3f);
}

TEST_F(MapCameras, AThirdFingerPlaysNoPart) {
    OrbitCameraController* orbit = Orbit();
    TwoFingers(true, 0.5f, 0.5f, 0.2f);
    Frames(1);
    // Lands once the first two are already being followed, then crosses the screen. Had it
    // replaced one of them, zoom and angle would differ from the plain pinch.
    Input::Feed().TouchDown(3, Px(0.2f, 0.2f));
    Frames(1);
    TwoFingers(false, 0.5f, 0.5f, 0.3f);
    Input::Feed().TouchMove(3, Px(0.9f, 0.8f));
    Frames(1);
    EXPECT_NEAR(Zoom(orbit), 0.25f, 1e-5f);
    EXPECT_EQ(Angle(orbit), 0);
}

TEST_F(MapCameras, TwoFingersTurningTurnTheViewByTheirAngle) {
    OrbitCameraController* orbit = Orbit();
    auto place = [](bool down, float degrees) {
        const float r = 0.1f, a = degrees * Mathf::Deg2Rad;
        for (int f : {1, 2}) {
            const float s = f == 1 ? -1.0f : 1.0f;
            const Vector2 p = Px(0.5f + s * r * std::cos(a), 0.5f + s * r * std::sin(a));
            down ? Input::Feed().TouchDown(f, p) : Input::Feed().TouchMove(f, p);
        }
    };
    // The angle is measured in viewport units, counter-clockwise positive.
    place(true, 0);
    Frames(1);
    place(false, 30);
    Frames(1);
    EXPECT_NEAR(Angle(orbit), 30, 1e-3f);
    // One step from 30 to -60 is a turn of -90; the total keeps its sign and is not wrapped into 0
    // to 360.
    place(false, -60);
    Frames(1);
    EXPECT_NEAR(Angle(orbit), -60, 1e-3f);
    EXPECT_NEAR(Zoom(orbit), 0.75f, 1e-5f);
}

TEST_F(MapCameras, TwoOppositeDirectionsTurnByHalfATurnEvenWhenRoundingPutsTheirDotProductBelowMinusOne) {
    // These two unit directions have a single-precision dot product of -1.0000001.
    const Vector3 a = Vector3(0.002f, 0.1f, 0).Normalized(), b = Vector3(-0.002f, -0.1f, 0).Normalized();
    // The arc cosine of a number below -1 is NaN, which would end up in the angle. This confirms
    // that the chosen pair still lies in that range.
    ASSERT_LT(Vector3::Dot(a, b), -1.0f);
    CameraGestureTracker tracker(nullptr, nullptr, GestureSettings{});
    auto touch = [&](InputPhase phase, int id, Vector3 p) {
        tracker.ProcessEvent(
            std::make_shared<InputEvent>(nullptr, phase, 0.0f, TransformData(id, p), std::nullopt));
    };
    touch(InputPhase::Began, 1, {0.5f, 0.5f, 0});
    touch(InputPhase::Began, 2, Vector3(0.5f, 0.5f, 0) + Vector3(0.002f, 0.1f, 0));
    // Ends the first simulated frame. The events of both fingers come first, then one
    // PostProcessInput, so the pair has a starting direction to turn from.
    tracker.PostProcessInput();
    touch(InputPhase::Held, 1, {0.5f, 0.5f, 0});
    touch(InputPhase::Held, 2, Vector3(0.5f, 0.5f, 0) + Vector3(-0.002f, -0.1f, 0));
    tracker.PostProcessInput();
    EXPECT_EQ(tracker.RotationAngleDegrees(), 180);
}

TEST_F(MapCameras, TheWheelZoomsOutWhenTurnedUpButNotOverTheInterface) {
    struct Case {
        const char* what;
        bool overInterface;
        float wheel, zoom;
    };
    // One notch is worth 0.025 of zoom, and a larger fraction is farther away.
    for (Case c : {Case{"up", false, 1, 0.775f}, Case{"down", false, -1, 0.725f},
                   Case{"over the interface", true, 1, 0.75f}}) {
        SCOPED_TRACE(c.what);
        Restart();
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(432);
        if (c.overInterface)
            BottomBar(200);
        OrbitCameraController* orbit = Orbit();
        const float before = Distance();
        Input::Feed().MouseMove(Px(0.5f, c.overInterface ? 0.05f : 0.5f));
        Input::Feed().Scroll(c.wheel);
        Frames(1);
        EXPECT_NEAR(Zoom(orbit), c.zoom, 1e-5f);
        if (c.wheel > 0 && !c.overInterface) {
            EXPECT_GT(Distance(), before);
        }
    }
}

TEST_F(MapCameras, AWheelTurnedWhileAFingerIsDownIsNotSeen) {
    OrbitCameraController* orbit = Orbit();
    Input::Feed().TouchDown(1, Px(0.5f, 0.5f));
    Input::Feed().Scroll(1);
    Frames(1);
    // The first notch came in the frame the finger landed, this one comes while it is held;
    // neither may count.
    Input::Feed().Scroll(1);
    Frames(1);
    EXPECT_EQ(Zoom(orbit), 0.75f);
    Input::Feed().TouchUp(1, Px(0.5f, 0.5f));
    Frames(2);
    // With the finger gone one notch gives 0.775, so the two earlier ones were dropped and not
    // saved up.
    Input::Feed().Scroll(1);
    Frames(1);
    EXPECT_NEAR(Zoom(orbit), 0.775f, 1e-5f);
}

TEST_F(MapCameras, ASwipeTurnsTheViewByTheAngleOfTheGroundPointsAboutTheFocus) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // Seen from above with x to the right and z upwards, going from +x to +z is counter-clockwise,
    // hence positive.
    for (Case c : {Case{{15, 0, 0}, {0, 0, 15}, 90}, Case{{0, 0, 15}, {15, 0, 0}, -90}}) {
        SCOPED_TRACE(c.degrees);
        Restart();
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(432);
        OrbitCameraController* orbit = Orbit();
        // Both points are projected before the touch, while the camera is at its start; once the
        // view turns, the same ground lies under other pixels.
        const Vector3 a = camera->WorldToScreenPoint(c.from), b = camera->WorldToScreenPoint(c.to);
        Input::Feed().TouchDown(1, {a.x, a.y});
        Frames(1);
        Input::Feed().TouchMove(1, {b.x, b.y});
        Frames(1);
        EXPECT_NEAR(Angle(orbit), c.degrees, 0.01f);
        EXPECT_EQ(Zoom(orbit), 0.75f);
    }
}

TEST_F(MapCameras, ASwipeStartedOnTheInterfaceNeverTurnsTheView) {
    BottomBar(400);
    OrbitCameraController* orbit = Orbit();
    // This is 192 pixels up, inside the 400 pixel bar. The moves then leave the bar, so it is
    // where the touch began that decides.
    Input::Feed().TouchDown(1, Px(0.3f, 0.1f));
    Frames(1);
    for (float x : {0.5f, 0.7f}) {
        Input::Feed().TouchMove(1, Px(x, 0.5f));
        Frames(1);
    }
    EXPECT_EQ(Angle(orbit), 0);
}

TEST_F(MapCameras, ADoubleTapHeldAndDraggedUpZoomsInWhenEnabled) {
    struct Case {
        const char* what;
        bool enabled;
        int framesBetweenTaps;
        float zoom;
    };
    // Dragging up by 0.1 of the height takes 0.6 off the zoom: 0.75 - 0.6 = 0.15. In the other two
    // cases the same drag leaves the zoom alone.
    for (Case c : {Case{"enabled", true, 1, 0.15f}, Case{"off by default", false, 1, 0.75f},
                   Case{"second tap too late", true, 40, 0.75f}}) {
        SCOPED_TRACE(c.what);
        Restart();
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(432);
        GestureSettings settings;
        settings._doubleTapZoomEnabled = c.enabled;
        OrbitCameraController* orbit = Orbit(settings);
        Input::Feed().TouchDown(1, Px(0.5f, 0.5f));
        Frames(1);
        Input::Feed().TouchUp(1, Px(0.5f, 0.5f));
        Frames(c.framesBetweenTaps);
        Input::Feed().TouchDown(2, Px(0.5f, 0.5f));
        Frames(1);
        Input::Feed().TouchMove(2, Px(0.5f, 0.6f));
        Frames(1);
        EXPECT_NEAR(Zoom(orbit), c.zoom, 1e-5f);
        // Holds for a plain swipe too: the drag runs up the middle of the screen, over ground in
        // line with the focus and beyond it, so the angle about the focus stays the same.
        EXPECT_EQ(Angle(orbit), 0);
    }
}

// Wheel and Pinch run their own frames, so the radius can be read as soon as they return.
class TopDownCamera : public MapCameras {
protected:
    OrthographicCameraController* TopDown() {
        GameObject* go = GameObject::Create("RouteCamera");
        camera = go->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 50;
        auto* c = go->AddComponent<OrthographicCameraController>();
        c->_camera = camera;
        return c;
    }
    void Wheel(float notches) {
        Input::Feed().MouseMove(Px(0.5f, 0.5f));
        Input::Feed().Scroll(notches);
        Frames(1);
    }
    /// Two fingers `from` pixels apart, then `to` apart.
    void Pinch(float from, float to) {
        Input::Feed().TouchDown(1, {540 - from / 2, 960});
        Input::Feed().TouchDown(2, {540 + from / 2, 960});
        Frames(1);
        Input::Feed().TouchMove(1, {540 - to / 2, 960});
        Input::Feed().TouchMove(2, {540 + to / 2, 960});
        Frames(1);
        // The fingers lift where they stopped, so the release adds no movement, and two frames
        // pass before the next pinch uses the same ids.
        Input::Feed().TouchUp(1, {540 - to / 2, 960});
        Input::Feed().TouchUp(2, {540 + to / 2, 960});
        Frames(2);
    }
};

// The camera starts at size 50, yet each kind of step gives 10, so the first step is not measured
// from that size. Tests that need a known radius spend one step first.
TEST_F(TopDownCamera, TheFirstWheelOrPinchStepSetsTheMinimumRadiusWhateverItsDirection) {
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(step);
        Restart();
        OrthographicCameraController* c = TopDown();
        if (step == 0)
            Wheel(1);
        else if (step == 1)
            Wheel(-1);
        else
            Pinch(200, 100);
        EXPECT_EQ(camera->orthographicSize, 10);
        EXPECT_EQ(c->mapRadius(), 10);
    }
}

TEST_F(TopDownCamera, TheWheelAndAPinchChangeTheRadiusByAShareOfIt) {
    OrthographicCameraController* c = TopDown();
    Wheel(-1);  // the first step: the minimum, 10
    Wheel(-10); // 10 + 10 x 0.1 x 10
    ASSERT_EQ(c->mapRadius(), 20);
    // Turning up brings this camera closer, unlike the orbit camera: 20 - 0.1 x 20 = 18. The share
    // is of the current radius, so turning back adds 1.8 and gives 19.8, not 20.
    Wheel(1);
    EXPECT_FLOAT_EQ(c->mapRadius(), 18);
    Wheel(-1);
    EXPECT_FLOAT_EQ(c->mapRadius(), 19.8f);

    Restart();
    c = TopDown();
    Wheel(-1);
    Wheel(-10);
    Pinch(200, 300); // 100 pixels apart: 20 - 100 x 0.002 x 20
    EXPECT_FLOAT_EQ(c->mapRadius(), 16);
    // Spreading by 900 pixels would take 900 x 0.002 x 16 = 28.8 off 16, so the radius stops at
    // its minimum.
    Pinch(100, 1000);
    EXPECT_EQ(c->mapRadius(), 10);

    // A selected interface object (selected after the fingers came down: a press elsewhere would
    // move the selection) stops pinches, not the wheel.
    Input::Feed().TouchDown(1, {40, 960});
    Input::Feed().TouchDown(2, {1040, 960});
    Frames(1);
    PointerEvents::SetSelected(GameObject::Create("Field"));
    // Closing from 1000 to 100 pixels would raise 10 to 28. Spreading would prove nothing, as the
    // radius is already at its minimum.
    Input::Feed().TouchMove(1, {500, 960});
    Input::Feed().TouchMove(2, {600, 960});
    Frames(1);
    EXPECT_EQ(c->mapRadius(), 10);
    // The object is still selected and both fingers are still down, yet the notch counts: 10 + 0.1
    // x 10 = 11.
    Wheel(-1);
    EXPECT_FLOAT_EQ(c->mapRadius(), 11);
}

TEST_F(MapCameras, TheDragOrbitRigTurnsByTheSensitivityPerPixelAndAsksForTouchSimulationWhileEnabled) {
    GameObject* target = GameObject::Create("Target");
    GameObject* pivot = GameObject::Create("Pivot");
    GameObject* height = GameObject::Create("Height");
    GameObject* cam = GameObject::Create("Camera");
    height->transform().SetParent(&pivot->transform(), false);
    cam->transform().SetParent(&height->transform(), false);
    GameObject* rigObject = GameObject::Create("Rig");
    // Inactive while its transforms are assigned; activating the finished rig is what switches
    // touch simulation on.
    rigObject->SetActive(false);
    auto* rig = rigObject->AddComponent<Tovik::OrbitCamera>();
    rig->target = &target->transform();
    rig->pivotTransform = &pivot->transform();
    rig->heightTransform = &height->transform();
    rig->cameraTransform = &cam->transform();
    rigObject->SetActive(true);
    EXPECT_TRUE(Input::IsTouchSimulationOn());

    Input::Feed().TouchDown(1, {100, 500});
    Frames(1); // just begun: no turn
    Frames(1); // still: no turn
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 0, 1e-4f);
    EXPECT_EQ(height->transform().localPosition(), Vector3(0, 15, 5));
    // 50 pixels sideways turn the pivot by 5 degrees, 0.1 per pixel; the 20 pixels upwards must
    // not add to the heading.
    Input::Feed().TouchMove(1, {150, 520});
    Frames(1);
    EXPECT_NEAR(pivot->transform().eulerAngles().y, 5, 1e-4f);

    rigObject->SetActive(false);
    EXPECT_FALSE(Input::IsTouchSimulationOn());
}

} // namespace
