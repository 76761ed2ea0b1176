#pragma once
// The headless script: one command a line, `#` starts a comment, arguments separated by blanks, texts
// in double quotes (\" and \\ inside them). Commands run one after another on the running game; a
// failed expectation or an unknown command ends the script with "script: line N: " and the reason.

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

    /// A command: runs against the game and returns an error, or nothing when it passed.
    using Command = std::function<std::optional<std::string>(const std::vector<std::string>& args)>;

    /// Starts collecting log lines at once, so that waits and expectations see the whole run.
    ScriptRunner(engine::Engine& engine, float frameTime);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Adds or replaces the command `name`.
    void Define(const std::string& name, Command command);
    /// Runs every line; returns 0 when all passed, 1 at the first failure (reported on `err` as
    /// "script: line N: ..."). A `quit` ends the run early with 0.
    int Run(const std::vector<Line>& lines, std::ostream& err);

    /// Runs one frame.
    void Frame();
    /// The first object whose path of names from its root ends with `path` ("/"-separated), active
    /// ones only unless `includeInactive`; null when none.
    static engine::GameObject* FindObject(const std::string& path, bool includeInactive);
    /// Every log line written since the script started.
    const std::vector<std::string>& LogLines() const { return logLines_; }
    bool quitRequested = false;

private:
    void DefineBuiltIns();
    void DefineDeviceCommands(const std::function<engine::GameObject*(const std::string&, bool)>& findObject);
    /// Presses and releases at the centre of `target` on screen, when nothing covers it there.
    std::optional<std::string> Click(engine::GameObject& target, const std::string& what);

    engine::Engine& engine_;
    float frameTime_;
    std::map<std::string, Command> commands_;
    std::vector<std::string> logLines_;
    int sink_ = 0;
};
