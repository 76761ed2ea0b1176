/*
 * Reads a script into lines of words and runs them as commands against an engine. Parse splits the
 * text; Run looks each line up in the command table, which the constructor and Define fill, turns
 * all lines into steps and only then executes them in order. Frame is how this class lets game
 * time pass. Click and TapCollider first check what a pointer would meet at the target, then send
 * a press and a release. Log lines are collected for the runner's whole lifetime, for LoggedCount
 * to search.
 */
#include "app/ScriptRunner.h"

#include "app/script/ScriptArgs.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TextFormat.h"
#include "engine/device/AppInfo.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiQuery.h"

// Blank and comment-only lines are dropped but still counted, so Line::number matches the file.
// Each Line added has at least one word, which Run relies on when it reads words[0]. Lines are
// appended to out, and those before an error stay there.
std::optional<std::string> ScriptRunner::Parse(const std::string& text, std::vector<Line>& out) {
    int number = 0;
    for (const std::string& raw : engine::TextFormat::Split(text, '\n')) {
        ++number;
        Line line;
        line.number = number;
        std::string word;
        // inWord is kept apart from word being empty so that "" in a script gives an empty word
        // instead of none.
        bool inWord = false, quoted = false;
        for (size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (quoted) {
                // Inside quotes a backslash escapes only a quote, another backslash or n; before
                // any other character it is kept as it stands.
                if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                    word += raw[++i];
                } else if (c == '\\' && i + 1 < raw.size() && raw[i + 1] == 'n') {
                    word += '\n';
                    ++i;
                } else if (c == '"') {
                    // The closing quote ends the quoting but not the word: ab"c d"e is the single
                    // word "abc de".
                    quoted = false;
                } else {
                    word += c;
                }
                continue;
            }
            // Outside quotes a # ends the line even in the middle of a word, so "wheel#1" is just
            // "wheel".
            if (c == '#')
                break;
            if (c == '"') {
                quoted = inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                // Runs of blanks add no empty words. The carriage return counts as a blank, so
                // files with Windows line ends read the same.
                if (inWord)
                    line.words.push_back(std::move(word));
                // A moved-from string has unspecified contents, so it must be cleared before the
                // next word is built in it.
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (quoted)
            return "script: line " + std::to_string(number) + ": a text in quotes is not closed";
        // The last word of a line has no blank after it to push it.
        if (inWord)
            line.words.push_back(std::move(word));
        if (!line.words.empty())
            out.push_back(std::move(line));
    }
    return std::nullopt;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {
    // The sink captures this, so it has to be removed before the runner is gone; the destructor
    // does that.
    sink_ = engine::Log::AddSink(
        [this](const engine::LogEntry& e) { logLines_.push_back(engine::Log::OneLine(e)); });
    // Define replaces a command of the same name, so a later table wins over an earlier one.
    for (auto table : {TimeCommands, CheckCommands, InputCommands, GestureCommands, DeviceCommands,
                       LocationCommands, ArCommands, CreatureCommands, FieldCommands, SettingsCommands})
        for (ScriptCommand& command : table())
            Define(std::move(command));
}

ScriptRunner::~ScriptRunner() {
    engine::Log::RemoveSink(sink_);
}

// Taps the centre of `go`'s collider as the main camera shows it, after checking that the collider is
/// the first thing a ray through that point meets.
std::optional<std::string> ScriptRunner::TapCollider(engine::GameObject& go, const std::string& what) {
    auto* collider = go.GetComponent<engine::Collider>();
    if (!collider || !collider->isActiveAndEnabled())
        return what + " has no enabled collider";
    const engine::Camera* camera = engine::Camera::main();
    if (!camera)
        return std::string("there is no main camera to tap through");
    // The point is the centre of the bounds, which for a hollow or bent shape may lie outside the
    // collider; the ray can then miss it and the tap is refused.
    const engine::Vector3 at = camera->WorldToScreenPoint(collider->bounds().center);
    // A point behind the camera can still project to coordinates within the screen, hence the test
    // of z.
    if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x > static_cast<float>(engine::Screen::width()) ||
        at.y > static_cast<float>(engine::Screen::height()))
        return what + " is not on screen";
    const engine::Vector2 point(at.x, at.y);
    engine::RaycastHit hit;
    if (!engine::Physics::ScreenRaycast(*camera, point, hit))
        return "the ray through the centre of " + what + " hits nothing";
    // Refusing here makes the script fail with the name of the blocking object instead of touching
    // that object.
    if (hit.collider.Get() != collider) {
        const engine::GameObject* first = hit.gameObject();
        return "the ray through the centre of " + what + " hits \"" +
               (first ? first->name() : std::string("?")) + "\" first";
    }
    // Press and release are fed in separate frames so that the game can see the finger held down.
    engine::Input::Feed().TouchDown(0, point);
    Frame();
    engine::Input::Feed().TouchUp(0, point);
    Frame();
    return std::nullopt;
}

void ScriptRunner::Define(ScriptCommand command) {
    std::string name = command.name;
    commands_[name] = std::move(command);
}

// Wraps a function that takes plain words. Reading such a line only stores its words, so a mistake
// in them is reported when the step runs, after the lines before it have already acted.
void ScriptRunner::Define(const std::string& name, Command command) {
    Define(ScriptCommand{name, "", [command](ScriptArgs& args) -> ScriptCommand::Step {
                             return [command, words = args.Rest()](ScriptRunner&) { return command(words); };
                         }});
}

std::vector<std::string> ScriptRunner::Usages() const {
    std::vector<std::string> usages;
    for (const auto& [name, command] : commands_)
        usages.push_back(command.Usage());
    return usages;
}

void ScriptRunner::Frame() {
    engine_.Step(frameTime_);
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
int ScriptRunner::LoggedCount(const std::string& text) const {
    int count = 0;
    for (const std::string& line : logLines_)
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

int ScriptRunner::Run(const std::vector<Line>& lines, std::ostream& err) {
    auto fail = [&err](int line, const std::string& error) {
        err << "script: line " << line << ": " << error << "\n";
        return 1;
    };
    // Every line is read first: a typing error on the last line fails before the first one runs.
    std::vector<ScriptCommand::Step> steps;
    for (const Line& line : lines) {
        auto it = commands_.find(line.words[0]);
        if (it == commands_.end())
            return fail(line.number, "unknown command " + line.words[0]);
        // A refusal while the arguments are read becomes an error with the line's number, and no
        // step has run by then.
        try {
            ScriptArgs args(it->second, std::vector<std::string>(line.words.begin() + 1, line.words.end()));
            steps.push_back(it->second.read(args));
            args.End();
        } catch (const ScriptArgs::Refused& refused) {
            return fail(line.number, refused.what());
        }
    }
    int quitAt = 0; // the line during which the game quit; 0 before the first
    for (size_t i = 0; i < lines.size(); ++i) {
        // Tested before each line, so a quit during the last line is no failure. If the third of
        // five lines quits the game, the fourth reports it with i = 3 and after = 5 - 3 - 1 = 1.
        if (engine::AppInfo::QuitRequested()) {
            const size_t after = lines.size() - i - 1;
            return fail(
                lines[i].number,
                "the game quit " +
                    (quitAt ? "during line " + std::to_string(quitAt) : std::string("before the script")) +
                    ", so this line" +
                    (after ? " and the " + std::to_string(after) + " after it" : std::string()) +
                    " did not run");
        }
        if (auto error = steps[i](*this))
            return fail(lines[i].number, *error);
        // Unlike a quit of the game with lines left, this flag ends the run with status 0 and
        // skips the rest.
        if (quitRequested)
            return 0;
        quitAt = lines[i].number;
    }
    return 0;
}

// The path may be the tail of a full path, but only from a whole name on: "Canvas/Play" matches
// "Root/Canvas/Play" and not "Root/MyCanvas/Play", where the character before the tail is y
// instead of a slash. The result is null when nothing matches.
engine::GameObject* ScriptRunner::FindObject(const std::string& path, bool includeInactive) {
    engine::GameObject* found = nullptr;
    engine::Engine::ForEachGameObject(includeInactive, [&](engine::GameObject& go) {
        const std::string full = PathOf(go);
        if (full == path || (full.size() > path.size() && full.ends_with(path) &&
                             full[full.size() - path.size() - 1] == '/')) {
            found = &go;
            return false;
        }
        return true;
    });
    return found;
}

std::string ScriptRunner::PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    // Walks from the object up to its root, putting each parent's name in front.
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

std::optional<std::string> ScriptRunner::Click(engine::GameObject& target, const std::string& what) {
    // Brings the layout up to date first, so that the centre is not taken from positions that
    // changes since the last frame have made stale.
    engine::Canvas::ForceUpdateCanvases();
    auto centre = engine::UiQuery::CenterOnScreen(target);
    if (!centre)
        return what + " is not on screen";
    engine::GameObject* top = engine::UiQuery::TopmostTargetAt(*centre);
    // A topmost target beneath the wanted object in the hierarchy is accepted, so a button's own
    // picture does not count as covering it.
    if (!top || !top->transform().IsChildOf(target.transform()))
        return what + " is covered by " +
               (top ? "\"" + PathOf(*top) + "\"" : std::string("nothing that takes clicks"));
    // A click takes two frames, one with the button down and one with it released.
    engine::Input::Feed().MouseDown(0, *centre);
    Frame();
    engine::Input::Feed().MouseUp(0, *centre);
    Frame();
    return std::nullopt;
}
