/*
 * Starts the ARDevice on the session's world and keeps the session's state in step with the
 * component being enabled or disabled. Reset restarts the device first and then clears what the
 * plane, mesh and location managers gathered, leaving the state as it is.
 */
#include "engine/ar/ARSession.h"

#include "engine/ar/ARLocationManager.h"
#include "engine/ar/ARMeshManager.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ARSession::Register(TypeRegistry& r) {
    r.Enum<State>("ARSession.State")
        .Value("None", State::None)
        .Value("Unsupported", State::Unsupported)
        .Value("Ready", State::Ready)
        .Value("SessionTracking", State::SessionTracking);
    r.Component<ARSession>("ARSession").Field("world", &ARSession::world).Method("Reset", &ARSession::Reset);
}

const ARDevice::Descriptor& ARSession::descriptor() const {
    return Engine::Current().Service<ARDevice>().descriptor();
}

// The first session that is both active and in SessionTracking, or null; a session without a world
// never reaches that state.
ARSession* ARSession::Running() {
    for (ARSession* session : Engine::FindObjectsByType<ARSession>())
        if (session->isActiveAndEnabled() && session->state_ == State::SessionTracking)
            return session;
    return nullptr;
}

void ARSession::Awake() {
    Engine::Current().Service<ARDevice>().Begin(world.Get());
    if (!world)
        Log::Error("AR session \"" + gameObject().name() + "\" has no world to track in");
    // Must come before OnEnable, or Ready would overwrite SessionTracking.
    state_ = world ? State::Ready : State::Unsupported;
}

void ARSession::OnEnable() {
    // Without a world the state stays Unsupported, however often the component is toggled.
    if (world)
        state_ = State::SessionTracking;
}

void ARSession::OnDisable() {
    if (world)
        state_ = State::Ready;
}

void ARSession::Reset() {
    Engine::Current().Service<ARDevice>().Begin(world.Get());
    // Planes are reported as removed through planesChanged, whereas meshes and tracked locations
    // go without an event; a place still in view is then reported as tracked again.
    for (ARPlaneManager* planes : Engine::FindObjectsByType<ARPlaneManager>(true))
        planes->RemoveAllPlanes();
    for (ARMeshManager* meshes : Engine::FindObjectsByType<ARMeshManager>(true))
        meshes->DestroyAllMeshes();
    for (ARLocationManager* locations : Engine::FindObjectsByType<ARLocationManager>(true))
        locations->ForgetTracking();
}

} // namespace engine
