// The simulated AR device: where the camera stands and looks, what it follows, a move over some
// seconds, and a known place whose tracking is lost.

#include "app/ScriptRunner.h"
#include "app/script/ScriptArgs.h"
#include "engine/ar/ARDevice.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/device/AppInfo.h"

namespace {

using Result = std::optional<std::string>;
using Step = ScriptCommand::Step;

constexpr float kMetres = 1e4f;

engine::ARDevice& Device(ScriptRunner& run) {
    return run.GetEngine().Service<engine::ARDevice>();
}

} // namespace

std::vector<ScriptCommand> ArCommands() {
    return {
        // YAW degrees about up (0 looks along +z, 90 along +x); PITCH degrees, positive up.
        {"cam-pose", "X Y Z YAW PITCH",
         [](ScriptArgs& a) -> Step {
             const float x = a.Number(-kMetres, kMetres), y = a.Number(-kMetres, kMetres),
                         z = a.Number(-kMetres, kMetres);
             const float yaw = a.Number(-360, 360), pitch = a.Number(-90, 90);
             return [x, y, z, yaw, pitch](ScriptRunner& run) -> Result {
                 Device(run).SetPose({x, y, z}, yaw, pitch);
                 return std::nullopt;
             };
         }},
        // FRAMES poses from the first heading and pitch to the second, evenly spaced, one a frame; the
        // device's position stays. The way a player sweeps the floor in front of them.
        {"sweep", "YAW1 PITCH1 YAW2 PITCH2 FRAMES",
         [](ScriptArgs& a) -> Step {
             const float yaw1 = a.Number(-360, 360), pitch1 = a.Number(-90, 90);
             const float yaw2 = a.Number(-360, 360), pitch2 = a.Number(-90, 90);
             const int frames = a.WholeNumber(1, ScriptArgs::kMaxFrames);
             return [=](ScriptRunner& run) -> Result {
                 for (int k = 0; k < frames && !engine::AppInfo::QuitRequested(); ++k) {
                     const float t =
                         frames == 1 ? 1.0f : static_cast<float>(k) / static_cast<float>(frames - 1);
                     engine::ARDevice& device = Device(run);
                     device.SetPose(device.position(), yaw1 + (yaw2 - yaw1) * t,
                                    pitch1 + (pitch2 - pitch1) * t);
                     run.Frame();
                 }
                 return std::nullopt;
             };
         }},
        {"cam-track", "\"PATH\"|off",
         [](ScriptArgs& a) -> Step {
             if (a.Skip("off"))
                 return [](ScriptRunner& run) -> Result {
                     Device(run).Track(nullptr);
                     return std::nullopt;
                 };
             const std::string path = a.Text();
             return [path](ScriptRunner& run) -> Result {
                 engine::GameObject* go = ScriptRunner::FindObject(path, false);
                 if (!go)
                     return "there is no active object \"" + path + "\"";
                 Device(run).Track(go);
                 return std::nullopt;
             };
         }},
        // Runs frames until the device stands at (X, Y, Z).
        {"cam-move", "X Y Z SECONDS",
         [](ScriptArgs& a) -> Step {
             const float x = a.Number(-kMetres, kMetres), y = a.Number(-kMetres, kMetres),
                         z = a.Number(-kMetres, kMetres);
             const float seconds = a.Seconds();
             return [x, y, z, seconds](ScriptRunner& run) -> Result {
                 engine::ARDevice& device = Device(run);
                 device.MoveTo({x, y, z}, seconds);
                 const long cap = static_cast<long>(ScriptArgs::kMaxSeconds / run.FrameTime()) + 2;
                 for (long i = 0; i < cap && device.moving() && !engine::AppInfo::QuitRequested(); ++i)
                     run.Frame();
                 return std::nullopt;
             };
         }},
        {"lose-tracking", "\"ANCHOR\"",
         [](ScriptArgs& a) -> Step {
             const std::string anchor = a.Text();
             return [anchor](ScriptRunner&) -> Result {
                 for (engine::ARLocationManager* manager :
                      engine::Engine::FindObjectsByType<engine::ARLocationManager>())
                     if (manager->isActiveAndEnabled() && manager->LoseTracking(anchor))
                         return std::nullopt;
                 return "no enabled location manager tracks \"" + anchor + "\"";
             };
         }},
    };
}
