// The AR games' creatures: waiting for a creature's state, and banishing every roaming creature of a
// container one after another, as a player taps each one that is on its feet.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Time.h"
#include "engine/device/AppInfo.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/Banishable.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

/// The text of `path`, shown or not (the game may hide its counter with the frame that completes it);
/// empty when there is no such object or it has no text.
std::string TextOf(const std::string& path) {
    engine::GameObject* go = ScriptRunner::FindObject(path, true);
    engine::UiText* text = go ? go->GetComponentInChildren<engine::UiText>(true) : nullptr;
    return text ? text->text : std::string();
}

} // namespace

std::vector<ScriptCommand> CreatureCommands() {
    return {
        {"wait-ai-state", "\"PATH\" Inactive|GettingUp|Roaming|Banished|Hidden [S]",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             const std::string name = a.Choice({"Inactive", "GettingUp", "Roaming", "Banished", "Hidden"});
             const std::vector<std::string> names{"Inactive", "GettingUp", "Roaming", "Banished", "Hidden"};
             const auto found = std::find(names.begin(), names.end(), name);
             const auto want = static_cast<RoamingAI::State>(found - names.begin());
             const float limit = a.More() ? a.Seconds() : 20.0f;
             return [path, name, want, limit](ScriptRunner& run) -> Result {
                 engine::GameObject* go = nullptr;
                 RoamingAI* ai = nullptr;
                 switch (RunFramesUntil(run, limit, [&] {
                     go = ScriptRunner::FindObject(path, false);
                     ai = go ? go->GetComponent<RoamingAI>() : nullptr;
                     return ai && ai->state == want;
                 })) {
                 case WaitEnd::Held:
                     return std::nullopt;
                 case WaitEnd::Quit:
                     return "the game quit before \"" + path + "\" was " + name;
                 case WaitEnd::Late:
                     break;
                 }
                 return "\"" + path + "\" was not " + name + " within " + engine::TextFormat::ToText(limit) +
                        " s" + (go ? (ai ? "" : " (it has no RoamingAI)") : " (it is not active)");
             };
         }},
        // Until COUNTER shows TEXT: each frame, the first creature directly under CONTAINER that roams
        // and was not tapped yet is aimed at (the AR device turns to it), tapped, and not tapped again
        // once its banish began. Creatures come out, get up and fly to the portal meanwhile.
        {"banish-roaming", "\"CONTAINER\" \"COUNTER\" \"TEXT\" [S]",
         [](ScriptArgs& a) -> Step {
             const std::string container = a.Text();
             const std::string counter = a.Text();
             const std::string want = a.Text();
             const float limit = a.More() ? a.Seconds() : 120.0f;
             return [container, counter, want, limit](ScriptRunner& run) -> Result {
                 engine::ARDevice& device = run.GetEngine().Service<engine::ARDevice>();
                 std::set<const engine::GameObject*> banished;
                 const double start = engine::Time::GameTimeAsDouble();
                 const long cap = FrameCap(limit, run.FrameTime());
                 for (long i = 0; TextOf(counter) != want; ++i) {
                     if (engine::AppInfo::QuitRequested())
                         return "the game quit before \"" + counter + "\" showed \"" + want + "\"";
                     if (engine::Time::GameTimeAsDouble() - start >= limit || i >= cap)
                         return "\"" + counter + "\" shows \"" + TextOf(counter) + "\", not \"" + want +
                                "\", after " + engine::TextFormat::ToText(limit) + " s";
                     engine::GameObject* parent = ScriptRunner::FindObject(container, false);
                     if (!parent)
                         return "there is no active object \"" + container + "\"";
                     engine::GameObject* next = nullptr;
                     for (engine::Transform* child : parent->transform().Children(false)) {
                         engine::GameObject& go = child->gameObject();
                         auto* ai = go.GetComponent<RoamingAI>();
                         if (go.activeInHierarchy() && ai && ai->state == RoamingAI::State::Roaming &&
                             !banished.contains(&go)) {
                             next = &go;
                             break;
                         }
                     }
                     if (!next) {
                         run.Frame();
                         continue;
                     }
                     device.Track(next);
                     run.Frame();
                     run.Frame();
                     const auto* ai = next->GetComponent<RoamingAI>();
                     if (ai && ai->state == RoamingAI::State::Roaming &&
                         !run.TapCollider(*next, next->name()))
                         if (ai->state != RoamingAI::State::Roaming)
                             banished.insert(next);
                     device.Track(nullptr);
                 }
                 return std::nullopt;
             };
         }},
    };
}
