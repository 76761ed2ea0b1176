#pragma once
// Runs the game without a window: the start scene of the content folder, on a fixed frame time, with
// every log line printed whole on one line of `out`, on the simulated phone services. The same game
// code the window runs.

#include "app/CommandLine.h"
#include "app/RunSession.h"

#include <ostream>

class HeadlessRunner {
public:
    /// Runs as `options` say. Returns the exit status: 0, 1 when a script fails, or 2 when the content
    /// cannot be read or the start scene cannot be loaded (with a message on `err`).
    int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

    /// One line naming the catalogue the start scene holds.
    static void LogCatalogue();

private:
    static int RunGame(const CommandLine& options, const RunSession& session, std::ostream& err);
};
