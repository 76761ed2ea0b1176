// A player's hands: clicks on objects, touches, the mouse, the wheel, keys and typing.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/UI/ARExperienceIcon.h"

#include <algorithm>
#include <cctype>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;
using engine::Input;
using engine::Vector2;

/// A viewport point (0..1 from the lower left) of a line; turned into pixels when the line runs.
struct ViewportPoint {
    float x = 0, y = 0;
    static ViewportPoint Read(ScriptArgs& a) {
        // X and Y are read in separate statements, so the line's words are taken in that order; a
        // word outside 0..1 is refused here, before the script starts.
        ViewportPoint p;
        p.x = a.Viewport();
        p.y = a.Viewport();
        return p;
    }
    // The screen size is asked when the step runs, not when the line is read, so a point keeps its
    // relative place if the size changes in between. On a 1000 by 800 screen, (0.5, 0.25) becomes
    // pixel (500, 200).
    Vector2 Pixels() const {
        return {x * static_cast<float>(engine::Screen::width()),
                y * static_cast<float>(engine::Screen::height())};
    }
};

/// The names the window gives keys (its names in lower case; case is ignored): one printable
/// character, f1 to f24, or a named key.
bool IsKeyName(std::string_view name) {
    // The lower-case copy serves the comparison only: ScriptArgs::Word hands on the word as the
    // script wrote it.
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // isgraph is false for a blank, so the space bar has to be written as "space". The cast keeps
    // a character above 127 from reaching isgraph as a negative number.
    if (lower.size() == 1)
        return std::isgraph(static_cast<unsigned char>(lower[0])) != 0;
    // A lone "f" was accepted above, so at least one digit follows here, and the length limit
    // leaves at most two: stoi can neither throw nor overflow. An empty word gets past this test
    // too, as lower[0] is then the null character, and is refused by the table.
    if (lower.size() <= 3 && lower[0] == 'f' &&
        std::all_of(lower.begin() + 1, lower.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        // "f12" gives 12 and is accepted; "f0" and "f25" are refused.
        const int n = std::stoi(lower.substr(1));
        return n >= 1 && n <= 24;
    }
    static constexpr const char* kNamed[] = {
        "space",    "return",     "escape",      "backspace",    "tab",        "delete",   "insert",
        "home",     "end",        "pageup",      "pagedown",     "left",       "right",    "up",
        "down",     "left shift", "right shift", "left ctrl",    "right ctrl", "left alt", "right alt",
        "left gui", "right gui",  "capslock",    "keypad enter", "enter",      "menu"};
    // Comparing with a std::string goes by the characters, not by the pointers in the table. The
    // whole name must match, so "shift" without its side is no key.
    return std::find(std::begin(kNamed), std::end(kNamed), lower) != std::end(kNamed);
}

/// A command that feeds one point event and runs `frames` frames.
ScriptCommand PointCommand(const char* name, void (*feed)(ScriptRunner&, Vector2), int frames) {
    // `feed` is a plain function pointer, so only lambdas that capture nothing fit; what they need
    // comes in through the runner and the point.
    return {name, "X Y", [feed, frames](ScriptArgs& a) -> Step {
                // The capture's initialiser reads the point while the line is being read, so a bad
                // coordinate is refused then and the step holds a finished value.
                return [p = ViewportPoint::Read(a), feed, frames](ScriptRunner& run) -> Result {
                    // The event is fed before the frames run, so that the first of them can
                    // already see it.
                    feed(run, p.Pixels());
                    for (int i = 0; i < frames; ++i)
                        run.Frame();
                    return std::nullopt;
                };
            }};
}

/// mouse-down and mouse-up.
ScriptCommand MouseCommand(const char* name, bool down) {
    return {name, "B X Y", [down](ScriptArgs& a) -> Step {
                // The button is read in a statement of its own, ahead of the point in the capture
                // below, which keeps the order B X Y.
                const int button = a.WholeNumber(0, 5);
                return [button, p = ViewportPoint::Read(a), down](ScriptRunner& run) -> Result {
                    if (down)
                        Input::Feed().MouseDown(button, p.Pixels());
                    else
                        Input::Feed().MouseUp(button, p.Pixels());
                    // One frame for each event: a mouse-down followed by a mouse-up reaches the
                    // game in two different frames, with the button held in between.
                    run.Frame();
                    return std::nullopt;
                };
            }};
}

} // namespace

std::vector<ScriptCommand> InputCommands() {
    return {
        {"click", "\"PATH\"",
         [](ScriptArgs& a) -> Step {
             // Only the path is fixed while the line is read. The object is looked up when the
             // step runs, so earlier lines of the script may bring it into being.
             return [path = a.Text()](ScriptRunner& run) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 if (!go)
                     return "there is no active object \"" + path + "\"";
                 return run.Click(*go, "\"" + path + "\"");
             };
         }},
        {"click-label", "\"TEXT\"",
         [](ScriptArgs& a) -> Step {
             return [label = a.Text()](ScriptRunner& run) -> Result {
                 // The search stops at the first button that fits; when several carry the same
                 // label, the order of this list decides which is clicked.
                 for (engine::Button* b : engine::Engine::FindObjectsByType<engine::Button>()) {
                     // Just the one text this call returns is compared, exactly and with case. A
                     // button without a text is passed over.
                     engine::UiText* text = b->gameObject().GetComponentInChildren<engine::UiText>(true);
                     if (text && text->text == label)
                         return run.Click(b->gameObject(), "the button \"" + label + "\"");
                 }
                 return "there is no active button labelled \"" + label + "\"";
             };
         }},
        {"tap-object", "\"PATH\"",
         [](ScriptArgs& a) -> Step {
             return [path = a.Text()](ScriptRunner& run) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 if (!go)
                     return "there is no active object \"" + path + "\"";
                 return run.TapCollider(*go, "\"" + path + "\"");
             };
         }},
        {"tap-marker", "\"NAME\"",
         [](ScriptArgs& a) -> Step {
             return [name = a.Text()](ScriptRunner& run) -> Result {
                 for (auto* icon : engine::Engine::FindObjectsByType<Tovik::AR::ARExperienceIcon>()) {
                     // An icon may have no experience to its name yet; it is skipped rather than
                     // read through a null pointer.
                     const auto* experience = icon->associatedExperience.Get();
                     if (experience && experience->experienceName == name)
                         return run.TapCollider(icon->gameObject(), "the marker of \"" + name + "\"");
                 }
                 return "there is no active marker of \"" + name + "\"";
             };
         }},
        PointCommand(
            "tap",
            [](ScriptRunner& run, Vector2 p) {
                // The frame between touch-down and lift lets the game see the finger on the
                // screen. PointCommand then runs one more frame for the lift, so a tap takes two
                // frames in all.
                Input::Feed().TouchDown(0, p);
                run.Frame();
                Input::Feed().TouchUp(0, p);
            },
            1),
        PointCommand(
            "touch-down", [](ScriptRunner&, Vector2 p) { Input::Feed().TouchDown(0, p); }, 1),
        PointCommand(
            "touch-move", [](ScriptRunner&, Vector2 p) { Input::Feed().TouchMove(0, p); }, 1),
        {"touch-up", "",
         [](ScriptArgs&) -> Step {
             return [](ScriptRunner& run) -> Result {
                 // The line gives no point, so the finger lifts where the first touch is now. The
                 // count is checked first because there is no touch 0 to ask when nothing is down;
                 // the lift is then fed at (0, 0).
                 Input::Feed().TouchUp(0, Input::touchCount() > 0 ? Input::GetTouch(0).position : Vector2());
                 run.Frame();
                 return std::nullopt;
             };
         }},
        MouseCommand("mouse-down", true),
        MouseCommand("mouse-up", false),
        {"scroll", "DY",
         [](ScriptArgs& a) -> Step {
             // DY is read in the capture, so the limits of -100 and 100 are checked before the
             // script starts.
             return [dy = a.Number(-100, 100)](ScriptRunner& run) -> Result {
                 Input::Feed().Scroll(dy);
                 run.Frame();
                 return std::nullopt;
             };
         }},
        {"key", "NAME down|up",
         [](ScriptArgs& a) -> Step {
             // The long text is the end of the refusal: a bad word gives "key: NAME must be a key
             // name (...), not" and the word.
             const std::string name =
                 a.Word(IsKeyName, "a key name (a letter, a digit or another character, f1 to f24, space, "
                                   "return, escape, backspace, tab, delete, left, right, up, down, ...)");
             // Choice refuses other words, so anything but "down" is "up" here.
             const bool down = a.Choice({"down", "up"}) == "down";
             // A step feeds one half of a key press. To hold a key over several frames, the script
             // puts other lines between its "down" and its "up".
             return [name, down](ScriptRunner& run) -> Result {
                 if (down)
                     Input::Feed().KeyDown(name);
                 else
                     Input::Feed().KeyUp(name);
                 run.Frame();
                 return std::nullopt;
             };
         }},
        {"type", "\"PATH\" \"TEXT\"",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const std::string text = a.Text();
             return [path, text](ScriptRunner&) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 // A missing object and an object without an input field both end as a null field,
                 // and share one message.
                 engine::InputField* field = go ? go->GetComponent<engine::InputField>() : nullptr;
                 if (!field)
                     return "there is no active text input field \"" + path + "\"";
                 // The text goes straight to the field, not through Input::Feed as key presses,
                 // and no frame is run: a later line has to run one before per-frame code can
                 // react.
                 field->Type(text);
                 return std::nullopt;
             };
         }},
    };
}
