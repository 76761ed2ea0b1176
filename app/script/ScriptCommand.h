#pragma once
// One command of the headless script: its name, the arguments it takes, and how it reads them into the
// step it runs. Commands are kept in tables by kind, one entry a command, each in its own file of
// app/script/; adding a command is adding its entry (and its row in README.md's table of commands).

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ScriptArgs;
class ScriptRunner;

struct ScriptCommand {
    /// Runs the command against the game; returns what failed, or nothing when it passed.
    using Step = std::function<std::optional<std::string>(ScriptRunner&)>;
    /// Reads the line's arguments through `args`, which refuses what does not fit, before any line of
    /// the script runs; returns the step that carries the command out.
    using Read = std::function<Step(ScriptArgs& args)>;

    std::string name;
    /// The arguments as README.md writes them after the name: `"PATH"` a text, `[S]` optional,
    /// `down|up` one of these words.
    std::string arguments;
    Read read;

    /// The name and the arguments, as a line of the script writes them.
    std::string Usage() const { return arguments.empty() ? name : name + " " + arguments; }
};

/// The most frames a wait of `seconds` may run at `frameTime` a frame: a wait ends there even when the
/// game clock stands still.
long FrameCap(float seconds, float frameTime);

/// How a wait of RunFramesUntil ended.
enum class WaitEnd { Held, Quit, Late };
/// Runs frames until `holds` is true (asked before each frame), the game quits, or `seconds` of game
/// time (at most FrameCap frames) have passed.
WaitEnd RunFramesUntil(ScriptRunner& run, float seconds, const std::function<bool()>& holds);

/// The commands of each kind. Time: frames, seconds, wait-log, wait-log-count, screenshot, quit.
std::vector<ScriptCommand> TimeCommands();
/// The log and the objects on screen: expect-log, expect-no-log, expect-active, wait-active,
/// expect-marker, expect-text.
std::vector<ScriptCommand> CheckCommands();
/// A player's hands: click, click-label, tap-object, tap-marker, tap, touches, mouse, scroll, key, type.
std::vector<ScriptCommand> InputCommands();
/// Finger gestures and the wheel: drag, pinch, twist, wheel.
std::vector<ScriptCommand> GestureCommands();
/// The phone around the game: network, ping delay, permissions, push messages, pause, resume, focus.
std::vector<ScriptCommand> DeviceCommands();
/// The device's position and the world: location, walk-to, gpx, expect-position.
std::vector<ScriptCommand> LocationCommands();
/// The simulated AR device: cam-pose, sweep, cam-track, cam-move, lose-tracking.
std::vector<ScriptCommand> ArCommands();
/// The AR games' creatures: wait-ai-state, banish-roaming.
std::vector<ScriptCommand> CreatureCommands();
/// Components' numbers: wait-field, cam-track-child.
std::vector<ScriptCommand> FieldCommands();
/// The settings store: expect-setting, expect-no-setting, set-setting, set-setting-int, set-setting-float.
std::vector<ScriptCommand> SettingsCommands();
