#include "app/ScriptRunner.h"

#include "app/GestureCommands.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PushService.h"
#include "engine/device/SettingsStore.h"
#include "engine/device/SimulatedNetwork.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiQuery.h"
#include "engine/ui/UiText.h"

#include <cmath>

namespace {

using Args = std::vector<std::string>;

std::optional<std::string> Need(const Args& a, size_t n, const char* usage) {
    if (a.size() != n)
        return std::string("usage: ") + usage;
    return std::nullopt;
}

/// A viewport position (0..1 from the lower left) in screen pixels.
std::optional<engine::Vector2> ViewportPoint(const std::string& x, const std::string& y) {
    float vx = 0, vy = 0;
    if (!engine::Text::ParseFloat(x, vx) || !engine::Text::ParseFloat(y, vy))
        return std::nullopt;
    return engine::Vector2(vx * static_cast<float>(engine::Screen::width()),
                           vy * static_cast<float>(engine::Screen::height()));
}

/// The first text on the object or below it.
engine::UiText* TextOf(engine::GameObject& go) {
    return go.GetComponentInChildren<engine::UiText>(true);
}

std::string PathOf(const engine::GameObject& go) {
    std::string path = go.name();
    for (const engine::Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

} // namespace

std::optional<std::string> ScriptRunner::Parse(const std::string& text, std::vector<Line>& out) {
    int number = 0;
    for (const std::string& raw : engine::Text::Split(text, '\n')) {
        ++number;
        Line line;
        line.number = number;
        std::string word;
        bool inWord = false, quoted = false;
        for (size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (quoted) {
                if (c == '\\' && i + 1 < raw.size() && (raw[i + 1] == '"' || raw[i + 1] == '\\')) {
                    word += raw[++i];
                } else if (c == '"') {
                    quoted = false;
                } else {
                    word += c;
                }
                continue;
            }
            if (c == '#')
                break;
            if (c == '"') {
                quoted = inWord = true;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                if (inWord)
                    line.words.push_back(std::move(word));
                word.clear();
                inWord = false;
            } else {
                word += c;
                inWord = true;
            }
        }
        if (quoted)
            return "script: line " + std::to_string(number) + ": a text in quotes is not closed";
        if (inWord)
            line.words.push_back(std::move(word));
        if (!line.words.empty())
            out.push_back(std::move(line));
    }
    return std::nullopt;
}

ScriptRunner::ScriptRunner(engine::Engine& engine, float frameTime) : engine_(engine), frameTime_(frameTime) {
    sink_ = engine::Log::AddSink(
        [this](const engine::LogEntry& e) { logLines_.push_back(engine::Log::OneLine(e)); });
    DefineBuiltIns();
}

ScriptRunner::~ScriptRunner() {
    engine::Log::RemoveSink(sink_);
}

void ScriptRunner::Define(const std::string& name, Command command) {
    commands_[name] = std::move(command);
}

void ScriptRunner::Frame() {
    engine_.Step(frameTime_);
}

int ScriptRunner::Run(const std::vector<Line>& lines, std::ostream& err) {
    int status = 0;
    for (const Line& line : lines) {
        auto it = commands_.find(line.words[0]);
        std::optional<std::string> error;
        if (it == commands_.end()) {
            error = "unknown command " + line.words[0];
        } else {
            std::vector<std::string> args(line.words.begin() + 1, line.words.end());
            error = it->second(args);
        }
        if (error) {
            err << "script: line " << line.number << ": " << *error << "\n";
            status = 1;
            break;
        }
        if (quitRequested || engine::AppInfo::QuitRequested())
            break;
    }
    return status;
}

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

void ScriptRunner::DefineBuiltIns() {
    using engine::SettingsStore;
    using engine::Text;
    using Args = std::vector<std::string>;
    auto need = [](const Args& a, size_t n, const char* usage) -> std::optional<std::string> {
        if (a.size() != n)
            return std::string("usage: ") + usage;
        return std::nullopt;
    };
    auto logged = [this](const std::string& text) {
        for (const std::string& line : logLines_)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    };
    auto findObject = [](const std::string& path, bool includeInactive) {
        return FindObject(path, includeInactive);
    };

    Define("frames", [this, need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "frames N"))
            return e;
        int n = 0;
        if (!Text::ParseInt(a[0], n) || n < 0)
            return "frames needs a whole number, 0 or more";
        for (int i = 0; i < n && !engine::AppInfo::QuitRequested(); ++i)
            Frame();
        return std::nullopt;
    });
    Define("seconds", [this, need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "seconds S"))
            return e;
        float s = 0;
        if (!Text::ParseFloat(a[0], s) || s < 0)
            return "seconds needs a number of seconds, 0 or more";
        const double end = engine::Time::GameTimeAsDouble() + engine::Time::DeltaTime() + s;
        // Frames until the game clock has moved on by S; at time scale 0 this would never end, so the
        // frame count is capped at what S takes at the frame time.
        const long cap = std::lround(s / frameTime_) + 1;
        for (long i = 0;
             i < cap && engine::Time::GameTimeAsDouble() + engine::Time::DeltaTime() < end - 1e-9 &&
             !engine::AppInfo::QuitRequested();
             ++i)
            Frame();
        return std::nullopt;
    });
    Define("wait-log", [this, logged](const Args& a) -> std::optional<std::string> {
        if (a.empty() || a.size() > 2)
            return "usage: wait-log \"TEXT\" [S]";
        float limit = 60;
        if (a.size() == 2 && (!Text::ParseFloat(a[1], limit) || limit < 0))
            return "wait-log needs a number of seconds";
        const double start = engine::Time::GameTimeAsDouble();
        const long cap = std::lround(limit / frameTime_) + 1;
        for (long i = 0; !logged(a[0]); ++i) {
            if (engine::Time::GameTimeAsDouble() - start >= limit || i >= cap ||
                engine::AppInfo::QuitRequested())
                return "no log line containing \"" + a[0] + "\" within " + Text::ToText(limit) + " s";
            Frame();
        }
        return std::nullopt;
    });
    Define("expect-log", [need, logged](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "expect-log \"TEXT\""))
            return e;
        if (!logged(a[0]))
            return "expected a log line containing \"" + a[0] + "\"";
        return std::nullopt;
    });
    Define("expect-no-log", [need, logged](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "expect-no-log \"TEXT\""))
            return e;
        if (logged(a[0]))
            return "expected no log line containing \"" + a[0] + "\"";
        return std::nullopt;
    });
    Define("expect-active", [need, findObject](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 2, "expect-active \"PATH\" true|false"))
            return e;
        bool want = false;
        if (!Text::ParseBool(a[1], want))
            return "expect-active needs true or false";
        engine::GameObject* active = findObject(a[0], false);
        if (want && !active)
            return "\"" + a[0] + "\" is not active" +
                   (findObject(a[0], true) ? "" : " (there is no such object)");
        if (!want && active)
            return "\"" + a[0] + "\" is active";
        return std::nullopt;
    });
    Define("expect-setting", [need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 2, "expect-setting KEY \"VALUE\""))
            return e;
        if (!SettingsStore::HasKey(a[0]))
            return "there is no setting " + a[0];
        // The value as it reads in its own type, so that integers and floats compare as text too.
        std::string value = SettingsStore::GetString(a[0], "\x01");
        if (value == "\x01") {
            const int32_t asInt = SettingsStore::GetInt(a[0], INT32_MIN);
            value = asInt != INT32_MIN ? Text::ToText(asInt) : Text::ToText(SettingsStore::GetFloat(a[0]));
        }
        if (value != a[1])
            return "setting " + a[0] + " is \"" + value + "\", not \"" + a[1] + "\"";
        return std::nullopt;
    });
    Define("expect-no-setting", [need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "expect-no-setting KEY"))
            return e;
        if (SettingsStore::HasKey(a[0]))
            return "there is a setting " + a[0];
        return std::nullopt;
    });
    Define("set-setting", [need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 2, "set-setting KEY \"VALUE\""))
            return e;
        SettingsStore::SetString(a[0], a[1]);
        return std::nullopt;
    });
    Define("set-setting-int", [need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 2, "set-setting-int KEY N"))
            return e;
        int n = 0;
        if (!Text::ParseInt(a[1], n))
            return "set-setting-int needs a whole number";
        SettingsStore::SetInt(a[0], n);
        return std::nullopt;
    });
    Define("set-setting-float", [need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 2, "set-setting-float KEY X"))
            return e;
        float x = 0;
        if (!Text::ParseFloat(a[1], x))
            return "set-setting-float needs a number";
        SettingsStore::SetFloat(a[0], x);
        return std::nullopt;
    });
    // Pause and resume send the pause notification only; focus is its own command.
    Define("pause", [this, need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 0, "pause"))
            return e;
        engine_.SendApplicationPause(true);
        return std::nullopt;
    });
    Define("resume", [this, need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 0, "resume"))
            return e;
        engine_.SendApplicationPause(false);
        return std::nullopt;
    });
    Define("focus", [this, need](const Args& a) -> std::optional<std::string> {
        if (auto e = need(a, 1, "focus true|false"))
            return e;
        bool focused = false;
        if (!Text::ParseBool(a[0], focused))
            return "focus needs true or false";
        engine_.SendApplicationFocus(focused);
        return std::nullopt;
    });
    DefineDeviceCommands(findObject);
    DefineGestureCommands(*this);

    // Without a window there is no frame to capture; the window runner replaces this command.
    Define("screenshot", [need](const Args& a) -> std::optional<std::string> {
        if (auto usage = need(a, 1, "screenshot \"FILE\""))
            return usage;
        engine::Log::Message("screenshot: no window in this run; " + a[0] + " not written");
        return std::nullopt;
    });

    Define("quit", [this](const Args&) -> std::optional<std::string> {
        quitRequested = true;
        return std::nullopt;
    });
}

std::optional<std::string> ScriptRunner::Click(engine::GameObject& target, const std::string& what) {
    engine::Canvas::ForceUpdateCanvases();
    auto centre = engine::UiQuery::CenterOnScreen(target);
    if (!centre)
        return what + " is not on screen";
    engine::GameObject* top = engine::UiQuery::TopmostTargetAt(*centre);
    if (!top || !top->transform().IsChildOf(target.transform()))
        return what + " is covered by " +
               (top ? "\"" + PathOf(*top) + "\"" : std::string("nothing that takes clicks"));
    engine::Input::Feed().MouseDown(0, *centre);
    Frame();
    engine::Input::Feed().MouseUp(0, *centre);
    Frame();
    return std::nullopt;
}

void ScriptRunner::DefineDeviceCommands(
    const std::function<engine::GameObject*(const std::string&, bool)>& findObject) {
    using engine::Text;
    Define("click", [this, findObject](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 1, "click \"PATH\""))
            return e;
        engine::GameObject* go = findObject(a[0], false);
        if (!go)
            return "there is no active object \"" + a[0] + "\"";
        return Click(*go, "\"" + a[0] + "\"");
    });
    Define("click-label", [this](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 1, "click-label \"TEXT\""))
            return e;
        engine::Button* found = nullptr;
        for (engine::Button* b : engine::Engine::FindObjectsByType<engine::Button>()) {
            engine::UiText* label = TextOf(b->gameObject());
            if (label && label->text == a[0]) {
                found = b;
                break;
            }
        }
        if (!found)
            return "there is no active button labelled \"" + a[0] + "\"";
        return Click(found->gameObject(), "the button \"" + a[0] + "\"");
    });
    auto pointCommand = [this](const char* name, const char* usage, std::function<void(engine::Vector2)> feed,
                               int frames) {
        Define(name, [this, usage, feed, frames](const Args& a) -> std::optional<std::string> {
            if (auto e = Need(a, 2, usage))
                return e;
            auto p = ViewportPoint(a[0], a[1]);
            if (!p)
                return std::string("usage: ") + usage;
            feed(*p);
            for (int i = 0; i < frames; ++i)
                Frame();
            return std::nullopt;
        });
    };
    pointCommand(
        "tap", "tap X Y",
        [this](engine::Vector2 p) {
            engine::Input::Feed().TouchDown(0, p);
            Frame();
            engine::Input::Feed().TouchUp(0, p);
        },
        1);
    pointCommand(
        "touch-down", "touch-down X Y", [](engine::Vector2 p) { engine::Input::Feed().TouchDown(0, p); }, 1);
    pointCommand(
        "touch-move", "touch-move X Y", [](engine::Vector2 p) { engine::Input::Feed().TouchMove(0, p); }, 1);
    Define("touch-up", [this](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 0, "touch-up"))
            return e;
        engine::Input::Feed().TouchUp(0, engine::Input::touchCount() > 0 ? engine::Input::GetTouch(0).position
                                                                         : engine::Vector2());
        Frame();
        return std::nullopt;
    });
    auto mouseCommand = [this](const char* name, bool down) {
        Define(name, [this, down, name](const Args& a) -> std::optional<std::string> {
            int button = 0;
            std::optional<engine::Vector2> p;
            if (a.size() != 3 || !Text::ParseInt(a[0], button) || button < 0 || button > 5 ||
                !(p = ViewportPoint(a[1], a[2])))
                return std::string("usage: ") + name + " B X Y";
            if (down)
                engine::Input::Feed().MouseDown(button, *p);
            else
                engine::Input::Feed().MouseUp(button, *p);
            Frame();
            return std::nullopt;
        });
    };
    mouseCommand("mouse-down", true);
    mouseCommand("mouse-up", false);
    Define("scroll", [this](const Args& a) -> std::optional<std::string> {
        float dy = 0;
        if (a.size() != 1 || !Text::ParseFloat(a[0], dy))
            return "usage: scroll DY";
        engine::Input::Feed().Scroll(dy);
        Frame();
        return std::nullopt;
    });
    Define("key", [this](const Args& a) -> std::optional<std::string> {
        if (a.size() != 2 || (a[1] != "down" && a[1] != "up"))
            return "usage: key NAME down|up";
        if (a[1] == "down")
            engine::Input::Feed().KeyDown(a[0]);
        else
            engine::Input::Feed().KeyUp(a[0]);
        Frame();
        return std::nullopt;
    });
    Define("type", [findObject](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 2, "type \"PATH\" \"TEXT\""))
            return e;
        engine::GameObject* go = findObject(a[0], false);
        engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
        if (!field)
            return "there is no active text input field \"" + a[0] + "\"";
        field->Type(a[1]);
        return std::nullopt;
    });
    Define("expect-text", [findObject](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 2, "expect-text \"PATH\" \"TEXT\""))
            return e;
        engine::GameObject* go = findObject(a[0], false);
        if (!go)
            return "there is no active object \"" + a[0] + "\"";
        engine::UiText* text = TextOf(*go);
        if (!text)
            return "\"" + a[0] + "\" shows no text";
        if (text->text != a[1])
            return "\"" + a[0] + "\" shows \"" + text->text + "\", not \"" + a[1] + "\"";
        return std::nullopt;
    });
    Define("network", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 1 || (a[0] != "online" && a[0] != "offline"))
            return "usage: network online|offline";
        engine::SimulatedNetwork::SetOnline(a[0] == "online");
        return std::nullopt;
    });
    Define("ping-delay", [](const Args& a) -> std::optional<std::string> {
        float s = 0;
        if (a.size() == 1 && a[0] == "never") {
            engine::SimulatedNetwork::SetPingNever();
            return std::nullopt;
        }
        if (a.size() != 1 || !Text::ParseFloat(a[0], s) || s < 0)
            return "usage: ping-delay S|never";
        engine::SimulatedNetwork::SetPingDelay(s);
        return std::nullopt;
    });
    Define("permission", [](const Args& a) -> std::optional<std::string> {
        using Answer = engine::PermissionService::Answer;
        if (a.size() != 2 || (a[1] != "granted" && a[1] != "denied" && a[1] != "denied-for-good"))
            return "usage: permission NAME granted|denied|denied-for-good";
        const Answer answer = a[1] == "granted"  ? Answer::Granted
                              : a[1] == "denied" ? Answer::Denied
                                                 : Answer::DeniedForGood;
        // A request already waiting gets the answer now; otherwise the next one does.
        if (!engine::PermissionService::AnswerPending(a[0], answer))
            engine::PermissionService::SetNextAnswer(a[0], answer);
        return std::nullopt;
    });
    Define("push-token", [](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 1, "push-token \"TOKEN\""))
            return e;
        engine::PushService::SendToken(a[0]);
        return std::nullopt;
    });
    Define("push-message", [](const Args& a) -> std::optional<std::string> {
        if (auto e = Need(a, 1, "push-message \"SENDER\""))
            return e;
        engine::PushService::SendMessage(a[0]);
        return std::nullopt;
    });
    Define("permission-state", [](const Args& a) -> std::optional<std::string> {
        if (a.size() != 2 || (a[1] != "granted" && a[1] != "denied"))
            return "usage: permission-state NAME granted|denied";
        engine::PermissionService::SetState(a[0], a[1] == "granted");
        return std::nullopt;
    });
}
