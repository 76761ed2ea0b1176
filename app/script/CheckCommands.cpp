// Expectations on the log and on the objects of the game.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/UI/ARExperienceIcon.h"

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

} // namespace

// Each entry's outer function takes its words from the arguments while the script is being read,
// and returns the step that runs later in its turn. Steps therefore capture copies of the values
// and not the argument reader. An empty result passes; a text fails the line and ends the script.
std::vector<ScriptCommand> CheckCommands() {
    return {
        {"expect-log", "\"TEXT\"",
         [](ScriptArgs& a) -> Step {
             return [text = a.Text()](ScriptRunner& run) -> Result {
                 // Searches the whole log since the script started, not just what followed the
                 // previous command, and runs no frame, so the line must already have been
                 // written.
                 if (!run.Logged(text))
                     return "expected a log line containing \"" + text + "\"";
                 return std::nullopt;
             };
         }},
        {"expect-no-log", "\"TEXT\"",
         [](ScriptArgs& a) -> Step {
             return [text = a.Text()](ScriptRunner& run) -> Result {
                 // As the log is not cleared between commands, a text logged once fails this check
                 // for the rest of the script.
                 if (run.Logged(text))
                     return "expected no log line containing \"" + text + "\"";
                 return std::nullopt;
             };
         }},
        {"expect-active", "\"PATH\" true|false",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const bool want = a.Bool();
             return [path, want](ScriptRunner&) -> Result {
                 engine::GameObject* active = ScriptRunner::FindObject(path, false);
                 // The second search includes inactive objects, only to tell a hidden object from
                 // a path that matches nothing.
                 if (want && !active)
                     return "\"" + path + "\" is not active" +
                            (ScriptRunner::FindObject(path, true) ? "" : " (there is no such object)");
                 // With `false`, a path that matches nothing counts as not active and passes.
                 if (!want && active)
                     return "\"" + path + "\" is active";
                 return std::nullopt;
             };
         }},
        {"wait-active", "\"PATH\" true|false [S]",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const bool want = a.Bool();
             // The limit is optional: `wait-active "A/B" true` waits up to 20 s, and a further
             // word 5 makes that 5 s.
             const float limit = a.More() ? a.Seconds() : 20.0f;
             return [path, want, limit](ScriptRunner& run) -> Result {
                 const std::string state = want ? "active" : "inactive";
                 // The path is looked up afresh at each check instead of keeping a pointer, since
                 // the object may be created, switched off or destroyed between frames. For
                 // `false`, finding nothing is what ends the wait.
                 switch (RunFramesUntil(run, limit, [&] {
                     return (ScriptRunner::FindObject(path, false) != nullptr) == want;
                 })) {
                 case WaitEnd::Held:
                     return std::nullopt;
                 case WaitEnd::Quit:
                     return "the game quit before \"" + path + "\" was " + state;
                 case WaitEnd::Late:
                     // Running out of time leaves the switch for the message below, which gives
                     // the limit that applied.
                     break;
                 }
                 return "\"" + path + "\" was not " + state + " within " + engine::TextFormat::ToText(limit) +
                        " s";
             };
         }},
        {"expect-marker", "\"NAME\" \"CHILD\" true|false",
         [](ScriptArgs& a) -> Step {
             // Reading a word uses it up, so these statements must keep the order of the usage
             // text.
             const std::string name = a.Text();
             const std::string child = a.Text();
             const bool want = a.Bool();
             return [name, child, want](ScriptRunner&) -> Result {
                 for (auto* icon : engine::Engine::FindObjectsByType<Tovik::AR::ARExperienceIcon>()) {
                     // The icon may have no experience assigned; it is then skipped like one with
                     // another name. The first icon whose name matches decides the result, even if
                     // others share that name.
                     const auto* experience = icon->associatedExperience.Get();
                     if (!experience || experience->experienceName != name)
                         continue;
                     engine::Transform* part = icon->transform().Find(child);
                     // A missing child is an error even when `false` is wanted, unlike a missing
                     // object in `expect-active`.
                     if (!part)
                         return "the marker of \"" + name + "\" has no \"" + child + "\"";
                     // The state in the hierarchy counts: a child that is switched on under a
                     // hidden parent is not active.
                     if (part->gameObject().activeInHierarchy() != want)
                         return "\"" + child + "\" of the marker of \"" + name + "\" is " +
                                (want ? "not active" : "active");
                     return std::nullopt;
                 }
                 return "there is no active marker of \"" + name + "\"";
             };
         }},
        {"expect-text", "\"PATH\" \"TEXT\"",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const std::string want = a.Text();
             return [path, want](ScriptRunner&) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 if (!go)
                     return "there is no active object \"" + path + "\"";
                 // Takes the first text found on the object or below it; `true` lets inactive ones
                 // be found as well, so only the object at the path has to be active.
                 engine::UiText* text = go->GetComponentInChildren<engine::UiText>(true);
                 if (!text)
                     return "\"" + path + "\" shows no text";
                 // The whole text must be equal, case and blanks included: "3/5" does not match
                 // "Found 3/5".
                 if (text->text != want)
                     return "\"" + path + "\" shows \"" + text->text + "\", not \"" + want + "\"";
                 return std::nullopt;
             };
         }},
    };
}
