/*
 * Registers the interface component base and ensures a RectTransform on each object at Awake.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void UiBehaviour::Register(TypeRegistry& r) {
    r.Component<UiBehaviour>("UiBehaviour");
}

void UiBehaviour::Awake() {
    RectTransform::Ensure(gameObject());
}

} // namespace engine
