/*
 * Passes one registry through four static Register calls, from the surface to the obstacle, and
 * keeps no state of its own.
 */
#include "engine/nav/NavModule.h"

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

void RegisterNavTypes(TypeRegistry& registry) {
    NavMeshSurface::Register(registry);
    NavMeshModifier::Register(registry);
    NavMeshAgent::Register(registry);
    NavMeshObstacle::Register(registry);
}

} // namespace engine
