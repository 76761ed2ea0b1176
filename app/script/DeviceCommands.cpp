// The phone around the game: the simulated network, permissions and push service, and the
// application's pause and focus.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/Engine.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PushService.h"
#include "engine/device/SimulatedNetwork.h"

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

} // namespace

// Arguments are checked and converted while the script is read, so an unfitting word fails before
// the game is touched. The steps themselves report no errors. They change the simulated phone or
// notify the engine and return without running a frame, so a script that wants to see the game
// react over time needs a command that runs frames afterwards.
std::vector<ScriptCommand> DeviceCommands() {
    using engine::PermissionService;
    return {
        {"network", "online|offline",
         [](ScriptArgs& a) -> Step {
             // The comparison is made at reading time, so the step carries just a bool: `network
             // offline` captures false.
             return [online = a.Choice({"online", "offline"}) == "online"](ScriptRunner&) -> Result {
                 engine::SimulatedNetwork::SetOnline(online);
                 return std::nullopt;
             };
         }},
        // "never": the ping is never answered.
        {"ping-delay", "S|never",
         [](ScriptArgs& a) -> Step {
             // Skip uses up the word only when it is "never"; otherwise the word is left for
             // Seconds. `ping-delay 2.5` gives never = false and s = 2.5, while `ping-delay never`
             // leaves s at a 0 that is not used.
             const bool never = a.Skip("never");
             const float s = never ? 0 : a.Seconds();
             return [never, s](ScriptRunner&) -> Result {
                 if (never)
                     engine::SimulatedNetwork::SetPingNever();
                 else
                     engine::SimulatedNetwork::SetPingDelay(s);
                 return std::nullopt;
             };
         }},
        {"permission", "NAME granted|denied|denied-for-good",
         [](ScriptArgs& a) -> Step {
             using Answer = PermissionService::Answer;
             const std::string name = a.Text();
             const std::string word = a.Choice({"granted", "denied", "denied-for-good"});
             // The last case needs no test of its own, as Choice admits just the three words
             // listed above.
             const Answer answer = word == "granted"  ? Answer::Granted
                                   : word == "denied" ? Answer::Denied
                                                      : Answer::DeniedForGood;
             return [name, answer](ScriptRunner&) -> Result {
                 // A request already waiting gets the answer now; otherwise the next one does.
                 if (!PermissionService::AnswerPending(name, answer))
                     PermissionService::SetNextAnswer(name, answer);
                 return std::nullopt;
             };
         }},
        {"permission-state", "NAME granted|denied",
         [](ScriptArgs& a) -> Step {
             const std::string name = a.Text();
             // Just two words fit here: this sets the permission's state directly instead of
             // answering a request, so "denied-for-good" belongs to `permission` alone.
             const bool granted = a.Choice({"granted", "denied"}) == "granted";
             return [name, granted](ScriptRunner&) -> Result {
                 PermissionService::SetState(name, granted);
                 return std::nullopt;
             };
         }},
        {"push-token", "\"TOKEN\"",
         [](ScriptArgs& a) -> Step {
             // The capture is evaluated when the line is read, so the step owns its token and does
             // not touch the argument reader when it runs.
             return [token = a.Text()](ScriptRunner&) -> Result {
                 engine::PushService::SendToken(token);
                 return std::nullopt;
             };
         }},
        {"push-message", "\"SENDER\"",
         [](ScriptArgs& a) -> Step {
             return [sender = a.Text()](ScriptRunner&) -> Result {
                 engine::PushService::SendMessage(sender);
                 return std::nullopt;
             };
         }},
        // Pause and resume send the pause notification only; focus is its own command.
        {"pause", "",
         [](ScriptArgs&) -> Step {
             return [](ScriptRunner& run) -> Result {
                 // The engine is reached through the runner passed in at run time, as none is at
                 // hand when the table is built. To act out a phone leaving the game, a script
                 // combines this with `focus false`.
                 run.GetEngine().SendApplicationPause(true);
                 return std::nullopt;
             };
         }},
        {"resume", "",
         [](ScriptArgs&) -> Step {
             return [](ScriptRunner& run) -> Result {
                 run.GetEngine().SendApplicationPause(false);
                 return std::nullopt;
             };
         }},
        {"focus", "true|false",
         [](ScriptArgs& a) -> Step {
             // The wanted focus is passed on as it is; the step does not compare it with an
             // earlier one, so repeating `focus true` makes the call again.
             return [focused = a.Bool()](ScriptRunner& run) -> Result {
                 run.GetEngine().SendApplicationFocus(focused);
                 return std::nullopt;
             };
         }},
    };
}
