#pragma once
// Runs the game without a window: the start scene of the content folder, on a fixed frame time, with
// every log line printed whole on one line of `out`. The same game code the window runs.

#include "app/CommandLine.h"

#include <ostream>
#include <string>

class HeadlessRunner {
public:
    /// The content folder to use when none is given: ./content when it holds a build list, else the
    /// content of the source tree this program was built from.
    static std::string DefaultContentDir();

    /// Runs as `options` say. Returns the exit status: 0, or 2 when the content cannot be read or the
    /// start scene cannot be loaded (with a message on `err`).
    int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

private:
    /// One line naming the catalogue the start scene holds.
    static void LogCatalogue();
};
