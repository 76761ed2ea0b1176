// Time: frames, seconds of game time, waiting for a log line, the screenshot of a headless run, quit.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"

#include <cmath>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

/// Runs frames until `count` lines in all contain `text`; fails after `limit` seconds of game time.
std::optional<std::string> WaitForLines(ScriptRunner& run, const std::string& text, int count, float limit) {
    // The condition is tested before the first frame, so lines logged before this step count, and
    // a total already reached passes without running a frame.
    switch (RunFramesUntil(run, limit, [&] { return run.LoggedCount(text) >= count; })) {
    case WaitEnd::Held:
        return std::nullopt;
    case WaitEnd::Quit:
        return "the game quit before a log line containing \"" + text + "\"";
    case WaitEnd::Late:
        break;
    }
    // A count of 1 reads "no log line containing ..."; a count of 3 reads "not 3 log lines
    // containing ...", which leaves room for one or two having appeared.
    const std::string what = count == 1 ? "no log line" : "not " + std::to_string(count) + " log lines";
    return what + " containing \"" + text + "\" within " + engine::TextFormat::ToText(limit) + " s";
}

} // namespace

// The most frames a wait of this length may run: the quotient rounded up, plus one spare. One
// second at 0.25 s a frame gives 4 + 1 = 5. The frame time must be above zero. The cap ends a wait
// even when the game clock stands still or moves more slowly than the frames.
long FrameCap(float seconds, float frameTime) {
    return static_cast<long>(std::ceil(static_cast<double>(seconds) / frameTime)) + 1;
}

// The order of the tests decides the result: a condition that holds wins over a quit request, and
// both win over the time limit. As the tests come before the frame, the state left by the last
// frame is still examined, and a limit of zero tests the condition once without running a frame.
WaitEnd RunFramesUntil(ScriptRunner& run, float seconds, const std::function<bool()>& holds) {
    const double start = engine::Time::GameTimeAsDouble();
    const long cap = FrameCap(seconds, run.FrameTime());
    for (long i = 0;; ++i) {
        if (holds())
            return WaitEnd::Held;
        if (engine::AppInfo::QuitRequested())
            return WaitEnd::Quit;
        if (engine::Time::GameTimeAsDouble() - start >= seconds || i >= cap)
            return WaitEnd::Late;
        run.Frame();
    }
}

std::vector<ScriptCommand> TimeCommands() {
    using engine::AppInfo;
    using engine::Time;
    return {
        {"frames", "N",
         [](ScriptArgs& a) -> Step {
             const int n = a.WholeNumber(0, ScriptArgs::kMaxFrames);
             return [n](ScriptRunner& run) -> Result {
                 // Quitting is checked before each frame, so a quit ends the step early and still
                 // counts as success.
                 for (int i = 0; i < n && !AppInfo::QuitRequested(); ++i)
                     run.Frame();
                 return std::nullopt;
             };
         }},
        {"seconds", "S",
         [](ScriptArgs& a) -> Step {
             const float s = a.Seconds();
             return [s](ScriptRunner& run) -> Result {
                 // Frames until the game clock has moved on by S.
                 const double end = Time::GameTimeAsDouble() + Time::DeltaTime() + s;
                 const long cap = FrameCap(s, run.FrameTime());
                 // The 1e-9 absorbs rounding in the summed clock, which could otherwise cost one
                 // frame too many.
                 for (long i = 0; i < cap && Time::GameTimeAsDouble() + Time::DeltaTime() < end - 1e-9 &&
                                  !AppInfo::QuitRequested();
                      ++i)
                     run.Frame();
                 return std::nullopt;
             };
         }},
        {"wait-log", "\"TEXT\" [S]",
         [](ScriptArgs& a) -> Step {
             const std::string text = a.Text();
             // The limit is optional and must be read after the text; without it the wait gets 60
             // s of game time.
             const float limit = a.More() ? a.Seconds() : 60.0f;
             return [text, limit](ScriptRunner& run) -> Result { return WaitForLines(run, text, 1, limit); };
         }},
        // For a line that comes again: the Nth time the game logs it.
        {"wait-log-count", "\"TEXT\" N [S]",
         [](ScriptArgs& a) -> Step {
             const std::string text = a.Text();
             // The count starts at 1, since a count of 0 would hold at once and check nothing.
             const int count = a.WholeNumber(1, 100000);
             const float limit = a.More() ? a.Seconds() : 60.0f;
             return [text, count, limit](ScriptRunner& run) -> Result {
                 return WaitForLines(run, text, count, limit);
             };
         }},
        // Without a window there is no frame to capture; the window runner replaces this command.
        {"screenshot", "\"FILE\"",
         [](ScriptArgs& a) -> Step {
             const std::string file = a.Text();
             return [file](ScriptRunner&) -> Result {
                 // The step succeeds and leaves only a log line, so a script with screenshots
                 // carries on without a window.
                 engine::Log::Message("screenshot: no window in this run; " + file + " not written");
                 return std::nullopt;
             };
         }},
        {"quit", "",
         [](ScriptArgs&) -> Step {
             return [](ScriptRunner& run) -> Result {
                 // The step only raises the runner's flag; it does not stop anything itself.
                 run.quitRequested = true;
                 return std::nullopt;
             };
         }},
    };
}
