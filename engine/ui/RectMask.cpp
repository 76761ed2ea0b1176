/*
 * Registers the mask by name alone, with no fields to set.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RectMask::Register(TypeRegistry& r) {
    r.Component<RectMask, UiBehaviour>("RectMask");
}

} // namespace engine
