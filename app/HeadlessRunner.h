#pragma once
// Runs the game without a window: the start scene of the content folder, on a fixed frame time, with
// every log line printed whole on one line of `out`. The same game code the window runs.

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

namespace engine {
class Engine;
}

#include <ostream>
#include <string>
#include <vector>

class HeadlessRunner {
public:
    /// The content folder to use when none is given: ./content when it holds a build list, else the
    /// content of the source tree this program was built from.
    static std::string DefaultContentDir();
    /// Where content bundles come from when none is given: the packed content of this build.
    static std::string DefaultContentAddress();
    /// The host the connectivity probe pings for a content address: the server's host, or loopback
    /// for a folder.
    static std::string ProbeAddressFor(const std::string& contentAddress);

    /// Runs as `options` say. Returns the exit status: 0, or 2 when the content cannot be read or the
    /// start scene cannot be loaded (with a message on `err`).
    int Run(const CommandLine& options, std::ostream& out, std::ostream& err);

private:
    static bool ReadScript(const std::string& path, std::vector<ScriptRunner::Line>& lines,
                           std::ostream& err);
    /// Loads the start scene and runs the frames or the script; the exit status.
    static int RunGame(const CommandLine& options, const std::string& contentDir,
                       const std::vector<ScriptRunner::Line>& lines, std::ostream& err);
    /// One line naming the catalogue the start scene holds.
    static void LogCatalogue();
};
