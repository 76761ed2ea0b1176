// The script's gesture commands, played against the map's orbit camera on the phone it is tuned
// for (1080 x 1920 pixels at 432 dots per inch).

#include "app/ScriptRunner.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/CameraGestureTracker.h"
#include "game/Scripts/Map/Cameras/OrbitCamera/OrbitCameraController.h"
#include "tests/game/GameTest.h"

#include <sstream>

using namespace engine;
using Tovik::Maps::Cameras::OrbitCameraController;

namespace {

class GestureCommands : public testing_support::GameTest {
protected:
    // The camera object stays inactive while its components are added and their fields filled, so
    // the controller first becomes active with its camera and focus in place. The frame at the end
    // runs before a script touches the camera.
    GestureCommands() {
        Screen::SetSize(1080, 1920);
        Screen::SetDpi(432);
        GameObject* focus = GameObject::Create("MapCenter");
        GameObject* go = GameObject::Create("MapOrbitCamera");
        go->SetActive(false);
        camera = go->AddComponent<Camera>();
        camera->fieldOfView = 50;
        camera->nearClipPlane = 1;
        orbit = go->AddComponent<OrbitCameraController>();
        orbit->_camera = camera;
        orbit->_focusObject = focus;
        go->SetActive(true);
        Frames(1);
    }
    /// Runs `script`; the error text, empty when it passed.
    std::string Run(const std::string& script) {
        std::vector<ScriptRunner::Line> lines;
        EXPECT_FALSE(ScriptRunner::Parse(script, lines));
        // The runner is new for each script but the engine is the fixture's, so zoom and angle
        // carry over from one Run to the next.
        ScriptRunner runner(*engine, testing_support::kFrameTime);
        std::ostringstream err;
        runner.Run(lines, err);
        return err.str();
    }
    float Zoom() const { return orbit->gestureTracker()->ZoomFraction(); }
    float Angle() const { return orbit->gestureTracker()->RotationAngleDegrees(); }

    Camera* camera = nullptr;
    OrbitCameraController* orbit = nullptr;
};

TEST_F(GestureCommands, PinchTwistAndWheelMoveTheMapCamera) {
    // The steps build on each other: the pinch leaves the zoom at 0.25, one wheel step adds 0.025
    // to it, and the twist turns by 45 degrees without changing that sum.
    EXPECT_EQ(Run("pinch 0.5 0.5 0.2 0.3 1\n"), "");
    EXPECT_NEAR(Zoom(), 0.25f, 1e-5f);
    EXPECT_EQ(Run("wheel 1\n"), "");
    EXPECT_NEAR(Zoom(), 0.275f, 1e-5f);
    EXPECT_EQ(Run("twist 0.5 0.5 45 3\n"), "");
    EXPECT_NEAR(Angle(), 45, 1e-3f);
    EXPECT_NEAR(Zoom(), 0.275f, 1e-5f);
}

TEST_F(GestureCommands, ADragFromTheFocussEastToItsNorthTurnsTheViewAQuarter) {
    // Both ends are projected before the drag starts, since the drag itself moves the camera. They
    // lie 15 from the origin on +x and +z, a quarter turn apart.
    const Vector3 from = camera->WorldToViewportPoint({15, 0, 0}),
                  to = camera->WorldToViewportPoint({0, 0, 15});
    std::ostringstream script;
    // The stream prints six significant digits, so the points are slightly rounded and the angle
    // below is held to 0.01 only.
    script << "drag " << from.x << " " << from.y << " " << to.x << " " << to.y << " 6\n";
    EXPECT_EQ(Run(script.str()), "");
    EXPECT_NEAR(Angle(), 90, 0.01f);
}

TEST_F(GestureCommands, BadArgumentsAreNamed) {
    struct Case {
        const char* line;
        const char* error;
    };
    for (Case c :
         {Case{"drag 0 0 1", "usage: drag X1 Y1 X2 Y2 FRAMES"},
          Case{"drag 0 0 1 1 0", "drag: FRAMES must be a whole number from 1 to 216000, not \"0\""},
          Case{"pinch 0.5 0.5 -0.1 0.3 2", "pinch: FROM must be a number from 0 to 2, not \"-0.1\""},
          Case{"pinch 0.5 0.5 0.1 0.3 x", "pinch: FRAMES must be a whole number from 1 to 216000, not \"x\""},
          Case{"twist 0.5 0.5 ninety 2",
               "twist: DEGREES must be a number from -3600 to 3600, not \"ninety\""},
          Case{"wheel", "usage: wheel DELTA"}}) {
        // Compares the whole text, so a second message or a missing line prefix fails as well.
        EXPECT_EQ(Run(c.line), std::string("script: line 1: ") + c.error + "\n");
    }
}

} // namespace
