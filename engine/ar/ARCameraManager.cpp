/*
 * Registers the component and passes on the descriptor owned by the current engine's ARDevice,
 * looked up on each call.
 */
#include "engine/ar/ARCameraManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ARCameraManager::Register(TypeRegistry& r) {
    r.Component<ARCameraManager>("ARCameraManager");
}

const ARDevice::Descriptor* ARCameraManager::descriptor() const {
    return &Engine::Current().Service<ARDevice>().descriptor();
}

} // namespace engine
