#pragma once
// Semantic segmentation of the camera image (sky, ground, water) on the simulated device. It can be switched
// on and off (enabled); what the device supports is in descriptor().

#include "engine/ar/ARDevice.h"
#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class ARSemanticSegmentationManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The device's descriptor; never null on the simulated device.
    const ARDevice::Descriptor* descriptor() const;
    /// Whether the device supports this feature.
    bool supported() const { return descriptor()->supportsSegmentation; }
};

} // namespace engine
