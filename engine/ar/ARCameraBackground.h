#pragma once
// The AR camera's background: the passthrough image drawn behind everything the camera shows.
// Disabled, the camera clears as a plain camera.

#include "engine/ar/ARDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class ARCameraBackground : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The device's descriptor; never null on the simulated device.
    const ARDevice::Descriptor* descriptor() const;
};

} // namespace engine
