/*
 * Copies the simulated device's position and rotation into the object's local pose, so a parent's
 * transform still applies on top of them and the scale stays untouched.
 */
#include "engine/ar/ARTrackedPoseDriver.h"

#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ARTrackedPoseDriver::Register(TypeRegistry& r) {
    r.Component<ARTrackedPoseDriver>("ARTrackedPoseDriver");
}

void ARTrackedPoseDriver::Drive() {
    const ARDevice& device = Engine::Current().Service<ARDevice>();
    transform().SetLocalPosition(device.position());
    transform().SetLocalRotation(device.rotation());
}

} // namespace engine
