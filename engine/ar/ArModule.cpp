/*
 * Passes one registry to the Register function of each AR type listed here, so a single call makes
 * the module's assets and components known to it.
 */
#include "engine/ar/ArModule.h"

#include "engine/ar/ARCameraBackground.h"
#include "engine/ar/ARCameraManager.h"
#include "engine/ar/AREnvironmentProbeManager.h"
#include "engine/ar/ARLocationAnchor.h"
#include "engine/ar/ARLocationManager.h"
#include "engine/ar/ARMeshManager.h"
#include "engine/ar/AROcclusionManager.h"
#include "engine/ar/ARPlane.h"
#include "engine/ar/ARPlaneManager.h"
#include "engine/ar/ARSemanticSegmentationManager.h"
#include "engine/ar/ARSession.h"
#include "engine/ar/ARTrackedPoseDriver.h"
#include "engine/ar/ARWorld.h"

namespace engine {

// Each type describes its own name and fields; this function only forwards the registry. A new AR
// type needs its include above and a call here, or this function leaves it unregistered.
void RegisterArTypes(TypeRegistry& registry) {
    ARWorld::Register(registry);
    ARSession::Register(registry);
    ARTrackedPoseDriver::Register(registry);
    ARCameraManager::Register(registry);
    ARCameraBackground::Register(registry);
    ARPlane::Register(registry);
    ARPlaneManager::Register(registry);
    ARMeshManager::Register(registry);
    ARLocationAnchor::Register(registry);
    ARLocationManager::Register(registry);
    AROcclusionManager::Register(registry);
    ARSemanticSegmentationManager::Register(registry);
    AREnvironmentProbeManager::Register(registry);
}

} // namespace engine
