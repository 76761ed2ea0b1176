/*
 * Registers the horizontal group's type; its placing is inherited from LinearLayoutGroup.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void HorizontalLayoutGroup::Register(TypeRegistry& r) {
    r.Component<HorizontalLayoutGroup, LinearLayoutGroup>("HorizontalLayoutGroup");
}

} // namespace engine
