#pragma once
// The link from a marker's object to its item in the marker manager, put on the instance's root by the
// manager when it makes the instance.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {

class MarkerManager;
struct MarkerItem;
class TypeRegistry;

class MarkerInstance : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// The manager that made the instance.
    Ref<MarkerManager> manager;

    /// The item of this instance in its manager; null once it was removed or the manager is gone.
    /// Valid until the manager's list changes.
    MarkerItem* item() const;
};

} // namespace engine
