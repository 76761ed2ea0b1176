// The device's position and where things stand in the world: the simulated position, a walk, a GPX
// track played back, and an object's world position.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFormat.h"
#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/location/GpxTrack.h"
#include "engine/location/LocationService.h"
#include "engine/location/SimulatedLocationSource.h"

#include <cmath>

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;
using engine::TextFormat;

/// The simulator's source, or why the script cannot move the device.
engine::SimulatedLocationSource* Simulator(ScriptRunner& run, std::string& why) {
    // `why` is written only when null is returned, so callers test the pointer and pass `why` on
    // as the reason the line failed.
    engine::LocationService& service = run.GetEngine().Service<engine::LocationService>();
    engine::SimulatedLocationSource* simulated = service.simulated();
    if (!simulated)
        why = "the device position comes from " + service.Source().name() + ", not from the simulator";
    return simulated;
}

std::string Position(double lat, double lng) {
    return "(" + TextFormat::ToText(lat) + ", " + TextFormat::ToText(lng) + ")";
}

} // namespace

std::vector<ScriptCommand> LocationCommands() {
    return {
        // Reported by the location service from the next frame on.
        {"location", "LAT LNG",
         [](ScriptArgs& a) -> Step {
             // The two are initialised from left to right, so the latitude takes the first word.
             // The limits are -90 to 90 and -180 to 180.
             const double lat = a.Degrees(90), lng = a.Degrees(180);
             return [lat, lng](ScriptRunner& run) -> Result {
                 std::string why;
                 // The simulator is asked for anew in each step, at the time it runs, instead of
                 // being kept from when the line was read.
                 engine::SimulatedLocationSource* simulator = Simulator(run, why);
                 if (!simulator)
                     return why;
                 simulator->SetPosition(lat, lng);
                 return std::nullopt;
             };
         }},
        {"walk-to", "LAT LNG SPEED",
         [](ScriptArgs& a) -> Step {
             const double lat = a.Degrees(90), lng = a.Degrees(180);
             // The lower limit keeps the speed above zero; a walk at speed 0 would never arrive
             // and would use up the whole frame cap below.
             const float speed = a.Number(0.01f, 100);
             return [lat, lng, speed](ScriptRunner& run) -> Result {
                 std::string why;
                 engine::SimulatedLocationSource* simulator = Simulator(run, why);
                 if (!simulator)
                     return why;
                 // Checked before WalkTo, so that a line failing for this reason leaves no walk
                 // begun.
                 if (!run.GetEngine().Service<engine::LocationService>().IsStarted())
                     return "the location service is stopped, so the device cannot walk";
                 if (!simulator->WalkTo(lat, lng, speed))
                     return "the device has no position to walk from";
                 // Frames until the simulator stands at the target: the distance at the speed, and a
                 // frame for the last step; at most an hour.
                 const long cap = static_cast<long>(ScriptArgs::kMaxSeconds / run.FrameTime()) + 1;
                 // The walk advances only while frames run, so the step runs them itself and ends
                 // on arrival, at the cap or when the game is to quit. With a frame time of 0.25 s
                 // the cap is 3600 / 0.25 + 1 = 14401 frames.
                 for (long i = 0; i < cap && simulator->walking() && !engine::AppInfo::QuitRequested(); ++i)
                     run.Frame();
                 if (simulator->walking())
                     return "the device did not reach " + Position(lat, lng) + " within an hour";
                 return std::nullopt;
             };
         }},
        // SPEED: times real time (default 1).
        {"gpx", "\"FILE\" [SPEED]",
         [](ScriptArgs& a) -> Step {
             const std::string file = a.Text();
             // Without a second word the track plays at speed 1; a given speed must lie between
             // 0.01 and 1000, so it cannot be zero or negative.
             const float speed = a.More() ? a.Number(0.01f, 1000) : 1.0f;
             return [file, speed](ScriptRunner& run) -> Result {
                 std::string why;
                 engine::SimulatedLocationSource* simulator = Simulator(run, why);
                 if (!simulator)
                     return why;
                 std::string error;
                 // The file is opened when the step runs, so a missing or broken track fails at
                 // this line, after the lines before it have been carried out. Load's own reason
                 // ends up in the message.
                 std::optional<engine::GpxTrack> track = engine::GpxTrack::Load(file, error);
                 if (!track)
                     return "cannot play the track: " + error;
                 // The track is moved, not copied, and `track` is not used afterwards. The step
                 // passes at once without running a frame, so the lines that follow run while the
                 // track is being played.
                 simulator->PlayTrack(std::move(*track), speed);
                 return std::nullopt;
             };
         }},
        {"expect-position", "\"PATH\" X Y Z TOL",
         [](ScriptArgs& a) -> Step {
             const std::string path = a.Text();
             // Initialised from left to right, which matches X Y Z in the line.
             const float x = a.Number(-1e6f, 1e6f), y = a.Number(-1e6f, 1e6f), z = a.Number(-1e6f, 1e6f);
             const float tolerance = a.Number(0, 1e6f);
             return [path, x, y, z, tolerance](ScriptRunner&) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 if (!go)
                     return "there is no active object \"" + path + "\"";
                 const engine::Vector3 at = go->transform().position();
                 // The straight-line distance over all three axes, not a limit on each. An object
                 // at (1, 2, 3) checked against (1, 5, 7) is off by sqrt(0 + 9 + 16) = 5.
                 const float off =
                     std::sqrt((at.x - x) * (at.x - x) + (at.y - y) * (at.y - y) + (at.z - z) * (at.z - z));
                 // The limit itself still passes: in that example TOL 5 holds and TOL 4.9 fails.
                 if (off <= tolerance)
                     return std::nullopt;
                 // The message gives both points, the distance and the tolerance, so a failed run
                 // shows how far off the object was.
                 return "\"" + path + "\" is at (" + TextFormat::ToText(at.x) + ", " +
                        TextFormat::ToText(at.y) + ", " + TextFormat::ToText(at.z) + "), " +
                        TextFormat::ToText(off) + " from (" + TextFormat::ToText(x) + ", " +
                        TextFormat::ToText(y) + ", " + TextFormat::ToText(z) + "), more than " +
                        TextFormat::ToText(tolerance);
             };
         }},
    };
}
