/*
 * Registers the component and answers descriptor() with the address of the ARDevice service's own
 * descriptor, so supported() asks the device at each call.
 */
#include "engine/ar/AREnvironmentProbeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AREnvironmentProbeManager::Register(TypeRegistry& r) {
    r.Component<AREnvironmentProbeManager>("AREnvironmentProbeManager");
}

const ARDevice::Descriptor* AREnvironmentProbeManager::descriptor() const {
    return &Engine::Current().Service<ARDevice>().descriptor();
}

} // namespace engine
