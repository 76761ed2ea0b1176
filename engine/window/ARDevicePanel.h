#pragma once
// The simulator panel's AR section: the person holding the simulated AR device (ARDevice). While an AR
// session runs (ARSession::Running), from the game's own input (so what the panel's fields take never
// reaches it, and a script's keys and mouse act the same):
//   - the right mouse button held and dragged turns the device (right: to the right, up: up), as does
//     a drag of two fingers;
//   - W, A, S, D walk it forward, left, back and right along its heading at ARDevice::kWalkingSpeed,
//     its height kept.
// The left mouse button stays the touch the game reads (a tap places content). The section shows the
// device's pose and whether a script tracks or moves it, and "Reset" puts it back at the world's
// start pose. Main thread, inside the panel's Dear ImGui frame.

#include "engine/math/Vector2.h"

namespace engine {

class ARDevicePanel {
public:
    /// Degrees the device turns for a drag across the whole height of the game's screen.
    static constexpr float kTurnPerScreen = 90;

    /// Once a frame, shown or not: turns and walks the device from the input held; a second call in
    /// the same frame (a screenshot draws the frame again) does nothing.
    void Update();
    /// The section's contents, inside the panel's window.
    void Draw();

private:
    int frame_ = -1;
    /// Where the pointer was in the previous frame of a turning drag, if it was in one.
    bool dragging_ = false;
    Vector2 last_;
};

} // namespace engine
