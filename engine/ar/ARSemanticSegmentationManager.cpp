/*
 * Registers the component and passes on the address of the ARDevice service's descriptor, from
 * which supported() reads the segmentation flag at each call.
 */
#include "engine/ar/ARSemanticSegmentationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

void ARSemanticSegmentationManager::Register(TypeRegistry& r) {
    r.Component<ARSemanticSegmentationManager>("ARSemanticSegmentationManager");
}

const ARDevice::Descriptor* ARSemanticSegmentationManager::descriptor() const {
    return &Engine::Current().Service<ARDevice>().descriptor();
}

} // namespace engine
