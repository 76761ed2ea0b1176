#pragma once
// Occlusion of AR content by the real scene in front of it (the simulated device has depth for it). It can be
// switched on and off (enabled); what the device supports is in descriptor().

#include "engine/ar/ARDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class AROcclusionManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The device's descriptor; never null on the simulated device.
    const ARDevice::Descriptor* descriptor() const;
    /// Whether the device supports this feature.
    bool supported() const { return descriptor()->supportsOcclusion; }
};

} // namespace engine
