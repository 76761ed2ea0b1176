/*
 * Plays touch gestures and wheel turns by feeding input events to the engine and stepping it
 * between them. Each gesture command checks its words, describes the path as a function from
 * finger and progress to a pixel position, and hands that to PlayFingers, which alone decides the
 * frame timing. Paths are computed in viewport units and converted by Pixels as the last step.
 */
#include "app/GestureCommands.h"

#include "app/ScriptRunner.h"
#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"

#include <cmath>
#include <functional>

namespace {

using Args = std::vector<std::string>;
using engine::Vector2;

/// Viewport units to screen pixels.
Vector2 Pixels(float x, float y) {
    // On a 1280 by 720 screen (0.5, 0.25) becomes (640, 180). Nothing is clamped, so values
    // outside 0..1 give points off the screen.
    return {x * static_cast<float>(engine::Screen::width()),
            y * static_cast<float>(engine::Screen::height())};
}

/// Parses `count` numbers and a frame count (1 or more) after them.
bool Numbers(const Args& a, size_t count, std::vector<float>& numbers, int& frames) {
    if (a.size() != count + 1)
        return false;
    numbers.assign(count, 0);
    for (size_t i = 0; i < count; ++i)
        if (!engine::Text::ParseFloat(a[i], numbers[i]))
            return false;
    // The count is only read here, not checked for its range; the callers refuse values below 1
    // with a message of their own.
    return engine::Text::ParseInt(a[count], frames);
}

/// Fingers 0..n-1 go down where `at(0)` puts them, follow `at(t)` for t = 1/frames .. 1, one frame
/// each, and lift where `at(1)` puts them.
void PlayFingers(ScriptRunner& runner, int fingers, int frames,
                 const std::function<Vector2(int, float)>& at) {
    // The touch-down gets a frame to itself, so the game sees the fingers at their starting points
    // before they move.
    for (int f = 0; f < fingers; ++f)
        engine::Input::Feed().TouchDown(f, at(f, 0));
    runner.Frame();
    for (int i = 1; i <= frames; ++i) {
        // With 4 frames t is 0.25, 0.5, 0.75 and 1, so the last move lands exactly on the end of
        // the path.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        // All fingers move before the one step, otherwise a pinch or twist would reach the game
        // one finger at a time.
        for (int f = 0; f < fingers; ++f)
            engine::Input::Feed().TouchMove(f, at(f, t));
        runner.Frame();
    }
    // Lifting where the last move ended adds no extra travel to the gesture.
    for (int f = 0; f < fingers; ++f)
        engine::Input::Feed().TouchUp(f, at(f, 1));
    runner.Frame();
}

} // namespace

void DefineGestureCommands(ScriptRunner& runner) {
    runner.Define("drag", [&runner](const Args& a) -> std::optional<std::string> {
        std::vector<float> n;
        int frames = 0;
        if (!Numbers(a, 4, n, frames))
            return "usage: drag X1 Y1 X2 Y2 FRAMES";
        if (frames < 1)
            return "drag needs a whole number of frames, 1 or more";
        PlayFingers(runner, 1, frames,
                    [&](int, float t) { return Pixels(n[0] + (n[2] - n[0]) * t, n[1] + (n[3] - n[1]) * t); });
        return std::nullopt;
    });
    runner.Define("pinch", [&runner](const Args& a) -> std::optional<std::string> {
        std::vector<float> n;
        int frames = 0;
        if (!Numbers(a, 4, n, frames))
            return "usage: pinch X Y FROM TO FRAMES";
        if (n[2] < 0 || n[3] < 0)
            return "pinch needs finger distances of 0 or more";
        if (frames < 1)
            return "pinch needs a whole number of frames, 1 or more";
        PlayFingers(runner, 2, frames, [&](int finger, float t) {
            // For "pinch 0.5 0.5 0.2 0.6 2" the first move has t = 0.5, a distance of 0.4 and half
            // = 0.2, which puts the fingers at x 0.3 and 0.7.
            const float half = (n[2] + (n[3] - n[2]) * t) / 2;
            return Pixels(n[0] + (finger == 0 ? -half : half), n[1]);
        });
        return std::nullopt;
    });
    runner.Define("twist", [&runner](const Args& a) -> std::optional<std::string> {
        std::vector<float> n;
        int frames = 0;
        if (!Numbers(a, 3, n, frames))
            return "usage: twist X Y DEGREES FRAMES";
        if (frames < 1)
            return "twist needs a whole number of frames, 1 or more";
        // The opposite signs of radius keep the fingers on opposite sides of the centre. With 90
        // degrees finger 1 goes from (X + 0.1, Y) to (X, Y + 0.1).
        PlayFingers(runner, 2, frames, [&](int finger, float t) {
            // Turned in viewport units, where the camera measures the twist.
            const float radius = finger == 0 ? -0.1f : 0.1f, angle = n[2] * t * engine::Mathf::Deg2Rad;
            return Pixels(n[0] + radius * std::cos(angle), n[1] + radius * std::sin(angle));
        });
        return std::nullopt;
    });
    runner.Define("wheel", [&runner](const Args& a) -> std::optional<std::string> {
        float delta = 0;
        if (a.size() != 1 || !engine::Text::ParseFloat(a[0], delta))
            return "usage: wheel DELTA";
        // The mouse is placed before the scroll so that both arrive in the same frame.
        engine::Input::Feed().MouseMove(Pixels(0.5f, 0.5f));
        engine::Input::Feed().Scroll(delta);
        runner.Frame();
        return std::nullopt;
    });
}
