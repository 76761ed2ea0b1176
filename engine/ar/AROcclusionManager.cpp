/*
 * Registers the component and hands out the address of the ARDevice service's descriptor, which
 * supported() reads at each call.
 */
#include "engine/ar/AROcclusionManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void AROcclusionManager::Register(TypeRegistry& r) {
    r.Component<AROcclusionManager>("AROcclusionManager");
}

const ARDevice::Descriptor* AROcclusionManager::descriptor() const {
    return &Engine::Current().Service<ARDevice>().descriptor();
}

} // namespace engine
