/*
 * Binds the anchor's four fields to the names under which the type registry reads and writes them;
 * the component itself runs no logic.
 */
#include "engine/ar/ARLocationAnchor.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void ARLocationAnchor::Register(TypeRegistry& r) {
    r.Component<ARLocationAnchor>("ARLocationAnchor")
        .Field("latitude", &ARLocationAnchor::latitude)
        .Field("longitude", &ARLocationAnchor::longitude)
        .Field("virtualPosition", &ARLocationAnchor::virtualPosition)
        .Field("yaw", &ARLocationAnchor::yaw);
}

} // namespace engine
