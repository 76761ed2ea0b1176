// A player's gestures on the touch screen, each played frame by frame with touches (never mouse events,
// so that touch-reading and mouse-reading code see the same), and the mouse wheel. Positions and
// distances are viewport units: 0..1 across the screen from the lower left. Each finger gesture takes
// FRAMES + 2 frames: the touch-down, the moves, the lift.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>

namespace {

using engine::Input;
using engine::Vector2;
using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;
/// Where finger `finger` is at `t` (0 at the touch-down, 1 at the lift), in viewport units.
using Path = std::function<Vector2(int finger, float t)>;

/// Viewport units to screen pixels.
Vector2 Pixels(Vector2 viewport) {
    return {viewport.x * static_cast<float>(engine::Screen::width()),
            viewport.y * static_cast<float>(engine::Screen::height())};
}

/// Fingers 0..fingers-1 go down at `at(f, 0)`, follow `at(f, t)` for t = 1/frames .. 1, one frame
/// each, and lift at `at(f, 1)`.
Step PlayFingers(int fingers, int frames, Path at) {
    return [fingers, frames, at = std::move(at)](ScriptRunner& run) -> Result {
        for (int f = 0; f < fingers; ++f)
            Input::Feed().TouchDown(f, Pixels(at(f, 0)));
        run.Frame();
        for (int i = 1; i <= frames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(frames);
            for (int f = 0; f < fingers; ++f)
                Input::Feed().TouchMove(f, Pixels(at(f, t)));
            run.Frame();
        }
        for (int f = 0; f < fingers; ++f)
            Input::Feed().TouchUp(f, Pixels(at(f, 1)));
        run.Frame();
        return std::nullopt;
    };
}

int Frames(ScriptArgs& a) {
    return a.WholeNumber(1, ScriptArgs::kMaxFrames);
}

} // namespace

std::vector<ScriptCommand> GestureCommands() {
    return {
        {"drag", "X1 Y1 X2 Y2 FRAMES",
         [](ScriptArgs& a) -> Step {
             const Vector2 from{a.Viewport(), a.Viewport()};
             const Vector2 to{a.Viewport(), a.Viewport()};
             const int frames = Frames(a);
             a.End();
             return PlayFingers(1, frames, [from, to](int, float t) { return from + (to - from) * t; });
         }},
        {"pinch", "X Y FROM TO FRAMES",
         [](ScriptArgs& a) -> Step {
             // Two fingers on a horizontal line through (X, Y), their distance going FROM to TO.
             const Vector2 centre{a.Viewport(), a.Viewport()};
             const float from = a.Number(0, 2), to = a.Number(0, 2);
             const int frames = Frames(a);
             a.End();
             return PlayFingers(2, frames, [centre, from, to](int finger, float t) {
                 const float half = (from + (to - from) * t) / 2;
                 return centre + Vector2(finger == 0 ? -half : half, 0);
             });
         }},
        {"twist", "X Y DEGREES FRAMES",
         [](ScriptArgs& a) -> Step {
             // Two fingers 0.2 apart around (X, Y), turned counter-clockwise on screen; the turn is in
             // viewport units, where the camera measures it.
             const Vector2 centre{a.Viewport(), a.Viewport()};
             const float degrees = a.Number(-3600, 3600);
             const int frames = Frames(a);
             a.End();
             return PlayFingers(2, frames, [centre, degrees](int finger, float t) {
                 const float radius = finger == 0 ? -0.1f : 0.1f,
                             angle = degrees * t * engine::Mathf::Deg2Rad;
                 return centre + Vector2(radius * std::cos(angle), radius * std::sin(angle));
             });
         }},
        {"wheel", "DELTA",
         [](ScriptArgs& a) -> Step {
             // The mouse at the centre of the screen, the wheel turned DELTA notches (up positive) for
             // one frame.
             const float delta = a.Number(-1000, 1000);
             a.End();
             return [delta](ScriptRunner& run) -> Result {
                 Input::Feed().MouseMove(Pixels({0.5f, 0.5f}));
                 Input::Feed().Scroll(delta);
                 run.Frame();
                 return std::nullopt;
             };
         }},
    };
}
