// The debug view in the window, in editor mode: the measuring aid's line is drawn over the game's
// frame where the main camera sees it, cut at the camera's near plane, with the panel hidden; with the
// debug view switched off it is not drawn.

#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Utils/GizmoMeasure.h"
#include "tests/window/InWindow.h"

namespace {

using namespace engine;
using testing_support::Frame;

bool IsYellow(const uint8_t* p) {
    return p[0] > 200 && p[1] > 200 && p[2] < 80;
}

/// Yellow pixels in x0..x1 x y0..y1 (from the lower-left corner).
int CountYellow(const Frame& frame, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += IsYellow(frame.At(x, y));
    return count;
}

class DebugViewWindowTest : public testing_support::InWindowTest {
protected:
    void Measure(Vector3 from, Vector3 to) {
        GameObject* target = GameObject::Create("Target");
        target->transform().SetPosition(to);
        GameObject* go = GameObject::Create("Measure");
        go->transform().SetPosition(from);
        go->AddComponent<GizmoMeasure>()->measureTo = &target->transform();
    }
};

TEST_F(DebugViewWindowTest, TheMeasuredLineIsDrawnWhereTheCameraSeesIt) {
    if (!OpenWindow())
        return;
    AppInfo::SetEditorMode(true);
    ASSERT_TRUE(panel->IsDebugViewOn()) << "the debug view is on from the start in editor mode";
    GameObject* camera = GameObject::Create("Camera");
    camera->transform().SetPosition(Vector3(0, 0, -5));
    camera->AddComponent<Camera>()->isMainCamera = true;
    // Across the middle of the frame at 5 m: about 104..436 x 480.
    Measure(Vector3(-1, 0, 0), Vector3(1, 0, 0));
    // From behind the camera to 10 m in front of it, 1 m up: only the part in front shows, from about
    // 270, 563 up out of the frame.
    Measure(Vector3(0, 1, -10), Vector3(0, 1, 5));
    Frames(2);
    const Frame on = Read();
    ASSERT_EQ(on.width, 540);
    EXPECT_GT(CountYellow(on, 120, 476, 420, 485), 250) << "no line across the middle";
    EXPECT_EQ(CountYellow(on, 0, 476, 90, 485) + CountYellow(on, 450, 476, 540, 485), 0);
    EXPECT_GT(CountYellow(on, 265, 600, 275, 950), 300) << "no line above the middle";
    EXPECT_EQ(CountYellow(on, 0, 0, 540, 470), 0) << "the part behind the camera is drawn";

    panel->SetDebugView(false);
    EXPECT_EQ(CountYellow(Read(), 0, 0, 540, 960), 0);
}

} // namespace
