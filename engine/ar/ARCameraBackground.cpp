/*
 * Registers the component and answers for its capabilities with the current engine's ARDevice
 * descriptor, keeping no state itself.
 */
#include "engine/ar/ARCameraBackground.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ARCameraBackground::Register(TypeRegistry& r) {
    r.Component<ARCameraBackground>("ARCameraBackground");
}

const ARDevice::Descriptor* ARCameraBackground::descriptor() const {
    return &Engine::Current().Service<ARDevice>().descriptor();
}

} // namespace engine
