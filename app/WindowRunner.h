#pragma once
// Runs the game in the desktop window: the start scene of the content folder drawn by the window
// renderer, with the window's input, on real frame times (clamped to 0.1 s), until the window is
// closed or the game quits. With --frames it stops after that many frames. With --script the commands
// run in the window on the fixed frame time, as headless; there `screenshot "FILE"` writes the game's
// screen of the current frame as a PNG image, `window-screenshot "FILE"` the whole window, and
// `simulator-panel show|hide` shows or hides the panel. Every log line is printed whole on one line of
// `out`, as headless. A script run uses the simulated network and the silent sound device, so that it
// repeats as headless; a plain run uses the real ones (the device simulator panel can turn the
// simulated network on). The window is the game's 540 x 960 screen with the device simulator panel
// beside it, never over it; F1 shows or hides the panel, the window growing or shrinking by it. The
// panel starts hidden in a script run, where the permission dialog still shows while a request waits.

#include "app/CommandLine.h"
#include "app/RunSession.h"
#include "app/ScriptRunner.h"

#include <ostream>
#include <string>
#include <vector>

class WindowRunner {
public:
    /// Longest frame time handed to the engine, in seconds.
    static constexpr float kMaxFrameTime = 0.1f;

    /// Runs as `options` say. Returns the exit status: 0, 1 when a script fails, 2 when the content
    /// cannot be read, the start scene cannot be loaded or no window can be opened (with a message on
    /// `err`).
    int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

private:
    static int RunGame(const CommandLine& options, const RunSession& session, std::ostream& err);
};
