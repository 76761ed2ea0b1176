#pragma once
// What every run of the program sets up around the game and takes down again, in a window or
// headless: the content folder and the script, the log printed whole on one line of the output and
// written to the log file, the registry of the game's types (shared by the content library and the
// engine); then, on the run's engine, the per-user folders, the mode, the simulated phone services when
// asked for, the folders of clip and texture files and the settings store; and the content-bundle
// service with the connectivity probe's address.

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"

#include <cstddef>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class Engine;
class TypeRegistry;
} // namespace engine

class RunSession {
public:
    /// The content folder to use when none is given: ./content when it holds a build list, else the
    /// content of the source tree this program was built from.
    static std::string DefaultContentDir();
    /// Where content bundles come from when none is given: the packed content of this build.
    static std::string DefaultContentAddress();
    /// The host the connectivity probe pings for a content address: the server's host, or loopback
    /// for a folder.
    static std::string ProbeAddressFor(const std::string& contentAddress);

    /// The largest script read, in bytes.
    static constexpr std::size_t kMaxScriptBytes = 1u << 20;

    /// Checks the content folder and reads the script of `options` (a regular file of at most
    /// kMaxScriptBytes); false, with a message on `err`.
    bool Prepare(const CommandLine& options, std::ostream& err);
    /// Routes the log to `out` and the log file and registers the game's types in Types().
    /// `simulated`: the network, push and permissions are the simulated ones, sound goes to the silent
    /// device and web addresses are only kept, so that a run repeats exactly.
    void Begin(std::ostream& out, bool simulated);
    /// The registry of the game's types, made by Begin; the run's content library and engine use it.
    engine::TypeRegistry& Types() const { return *types_; }
    /// Hands the run's folders, its mode, the simulated services of Begin and the folders of clip and
    /// texture files (the content of `library` and the generated media) to the services of `engine`
    /// (the current one) and opens its settings store; seeds the engine's random generator with
    /// `options.seed`, again each time a scene has loaded (its objects woken, before their first Start);
    /// before anything else runs on it.
    void Configure(engine::Engine& engine, const engine::ContentLibrary& library,
                   const CommandLine& options) const;
    /// Undoes Begin.
    void End();
    /// Opens the content library of the run; false, with a message on `err`.
    bool OpenContent(engine::ContentLibrary& library, std::ostream& err) const;
    /// Starts the content-bundle service of `engine` on the run's content address and hands the
    /// connectivity probe's address from it to the engine's ping service.
    void StartBundles(engine::Engine& engine, engine::ContentLibrary& library,
                      const CommandLine& options) const;
    /// Loads build scene 0; false, with a message on `err`.
    bool LoadStartScene(engine::Engine& engine, std::ostream& err) const;

    std::string contentDir;
    std::vector<ScriptRunner::Line> lines;

    RunSession();
    ~RunSession();

private:
    std::unique_ptr<engine::TypeRegistry> types_;
    int sink_ = 0;
    bool simulated_ = false;
};
