#pragma once
// The headless script: one command a line, `#` starts a comment, arguments separated by blanks, texts
// in double quotes (\" and \\ inside them). Every line is read before the first one runs, so that an
// unknown command or an argument that does not fit fails the script at once; then the commands run
// one after another on the running game. A failed line ends the script with "script: line N: " and
// the reason. The commands themselves are in the tables of app/script/ (see ScriptCommand.h).

#include "app/script/ScriptCommand.h"

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
} // namespace engine

class ScriptRunner {
public:
    struct Line {
        int number = 0;
        std::vector<std::string> words; // the command first
    };

    /// Splits a script into its command lines; an unterminated text is an error naming the line.
    static std::optional<std::string> Parse(const std::string& text, std::vector<Line>& out);

    /// A command that reads its own arguments when it runs: returns an error, or nothing when it
    /// passed.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    /// Starts collecting log lines at once, so that waits and expectations see the whole run.
    ScriptRunner(engine::Engine& engine, float frameTime);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Adds or replaces a command.
    void Define(ScriptCommand command);
    /// Adds or replaces the command `name`, which is handed its words as they stand.
    void Define(const std::string& name, Command command);
    /// The usage of every command, in name order ("tap X Y").
    std::vector<std::string> Usages() const;

    /// Runs every line; returns 0 when all passed or a `quit` ended the run, 1 when a line failed or
    /// could not be read (reported on `err` as "script: line N: ..."), and 1 too when the game quit
    /// while lines were left, with the first of them named.
    int Run(const std::vector<Line>& lines, std::ostream& err);

    /// Runs one frame.
    void Frame();
    /// The frame time of a script frame, in seconds.
    float FrameTime() const { return frameTime_; }
    engine::Engine& GetEngine() { return engine_; }
    /// The first object whose path of names from its root ends with `path` ("/"-separated), active
    /// ones only unless `includeInactive`; null when none.
    static engine::GameObject* FindObject(const std::string& path, bool includeInactive);
    /// The path of names of `go` from its root.
    static std::string PathOf(const engine::GameObject& go);
    /// Presses and releases at the centre of `target` on screen (two frames), when nothing covers it
    /// there; `what` names it in the error.
    std::optional<std::string> Click(engine::GameObject& target, const std::string& what);
    /// Taps (two frames) the centre of `target`'s collider as the main camera shows it, after checking
    /// that the collider is on screen and the first thing a ray through that point meets.
    std::optional<std::string> TapCollider(engine::GameObject& target, const std::string& what);
    /// Every log line written since the script started.
    const std::vector<std::string>& LogLines() const { return logLines_; }
    /// True when a log line written since the script started contains `text`.
    bool Logged(const std::string& text) const { return LoggedCount(text) > 0; }
    /// How many lines logged so far contain `text`.
    int LoggedCount(const std::string& text) const;
    /// Set by `quit`: the run ends after the current line, with status 0.
    bool quitRequested = false;

private:
    engine::Engine& engine_;
    float frameTime_;
    std::map<std::string, ScriptCommand> commands_;
    std::vector<std::string> logLines_;
    int sink_ = 0;
};
