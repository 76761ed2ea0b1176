/*
 * Turns the game's mouse, touch and key input into turns and steps of the simulated AR device, and
 * shows its pose in a Dear ImGui section. Update does the moving and Draw the display and reset,
 * so movement does not depend on the section being drawn.
 */
#include "engine/window/ARDevicePanel.h"

#include "engine/ar/ARDevice.h"
#include "engine/ar/ARSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

namespace engine {

void ARDevicePanel::Update() {
    Engine* engine = Engine::TryCurrent();
    if (!engine || Time::FrameCount() == frame_)
        return;
    frame_ = Time::FrameCount();
    if (!ARSession::Running()) {
        // Forgets the old pointer position, so a button still held when a session starts causes no
        // jump.
        dragging_ = false;
        return;
    }
    ARDevice& device = engine->Service<ARDevice>();
    // On a screen 900 pixels high each pixel turns 0.1 degree; the minimum of 1 prevents division
    // by zero.
    const float perPixel = kTurnPerScreen / static_cast<float>(std::max(1, Screen::height()));

    // Turning: the right mouse button dragged, or two fingers.
    Vector2 drag;
    bool turning = false;
    if (Input::touchCount() >= 2) {
        // The average of both fingers: moves of 10 and 20 pixels count as 15, and opposite moves
        // cancel out.
        drag = (Input::GetTouch(0).deltaPosition + Input::GetTouch(1).deltaPosition) * 0.5f;
        turning = true;
        dragging_ = false;
    } else if (Input::GetMouseButton(1)) {
        const Vector2 at = Input::mousePosition();
        // The first frame of a press only records the pointer, as there is no earlier position to
        // measure from.
        if (dragging_)
            drag = at - last_;
        last_ = at;
        dragging_ = true;
        turning = true;
    } else {
        dragging_ = false;
    }
    if (turning && (drag.x != 0 || drag.y != 0))
        device.Turn(drag.x * perPixel, drag.y * perPixel);

    // Walking along the heading.
    const float forward = (Input::GetKey("w") ? 1.0f : 0.0f) - (Input::GetKey("s") ? 1.0f : 0.0f);
    const float right = (Input::GetKey("d") ? 1.0f : 0.0f) - (Input::GetKey("a") ? 1.0f : 0.0f);
    const float length = std::hypot(forward, right);
    if (length > 0) {
        // Dividing by the length keeps diagonals at walking speed: W with D gives about 0.707 of
        // the step on each axis.
        const float step = ARDevice::kWalkingSpeed * Time::UnscaledDeltaTime() / length;
        device.Walk(forward * step, right * step);
    }
}

void ARDevicePanel::Draw() {
    Engine* engine = Engine::TryCurrent();
    if (!engine)
        return;
    const ARSession* session = ARSession::Running();
    if (!session) {
        ImGui::TextDisabled("no AR session running");
        return;
    }
    ARDevice& device = engine->Service<ARDevice>();
    const Vector3 p = device.position();
    ImGui::Text("position %.2f, %.2f, %.2f m", p.x, p.y, p.z);
    ImGui::Text("heading %.1f deg, pitch %.1f deg", device.yaw(), device.pitch());
    if (device.tracking() || device.moving())
        ImGui::TextDisabled("%s", device.tracking() ? "turned by the script's track" : "moved by the script");
    if (ImGui::Button("Reset"))
        device.ResetPose();
    ImGui::TextDisabled("right drag or two fingers: turn; W A S D: walk");
}

} // namespace engine
