/*
 * Registers the four integer insets as a record; the horizontal and vertical sums are derived, so
 * they are not registered.
 */
#include "engine/ui/RectOffset.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RectOffset::Register(TypeRegistry& r) {
    r.Record<RectOffset>("RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);
}

} // namespace engine
