/*
 * Resolves a marker object to its item by asking the manager on each call; no item pointer is
 * kept, because the manager's vector moves its items as it grows or shrinks.
 */
#include "engine/map/MarkerInstance.h"

#include "engine/core/TypeRegistry.h"
#include "engine/map/MarkerManager.h"

namespace engine {

void MarkerInstance::Register(TypeRegistry& r) {
    r.Component<MarkerInstance>("MarkerInstance").Field("manager", &MarkerInstance::manager);
}

MarkerItem* MarkerInstance::item() const {
    MarkerManager* owner = manager.Get();
    return owner ? owner->Find(&gameObject()) : nullptr;
}

} // namespace engine
