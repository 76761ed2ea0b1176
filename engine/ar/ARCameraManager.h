#pragma once
// The AR camera's image feed (the simulated passthrough image). Disabled in a scene without AR
// tracking.

#include "engine/ar/ARDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class ARCameraManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The device's descriptor; never null on the simulated device.
    const ARDevice::Descriptor* descriptor() const;
};

} // namespace engine
