#pragma once
// Environment probes: lighting of AR content from the camera image; the descriptor tells whether environment
// textures are supported. It can be switched on and off (enabled); what the device supports is in
// descriptor().

#include "engine/ar/ARDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class AREnvironmentProbeManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The device's descriptor; never null on the simulated device.
    const ARDevice::Descriptor* descriptor() const;
    /// Whether the device supports this feature.
    bool supported() const { return descriptor()->supportsEnvironmentTexture; }
};

} // namespace engine
