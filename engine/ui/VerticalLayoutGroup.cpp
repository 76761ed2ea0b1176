/*
 * Registers the column layout group for content, with LinearLayoutGroup as its base.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void VerticalLayoutGroup::Register(TypeRegistry& r) {
    r.Component<VerticalLayoutGroup, LinearLayoutGroup>("VerticalLayoutGroup");
}

} // namespace engine
