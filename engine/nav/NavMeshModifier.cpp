/*
 * Registers the component and its two area values under fixed names; the marking itself happens in
 * NavMeshSurface::Collect, which reads these fields during a build.
 */
#include "engine/nav/NavMeshModifier.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void NavMeshModifier::Register(TypeRegistry& r) {
    r.Enum<Area>("NavMeshModifier.Area")
        .Value("Walkable", Area::Walkable)
        .Value("NotWalkable", Area::NotWalkable);
    r.Component<NavMeshModifier>("NavMeshModifier")
        .Field("area", &NavMeshModifier::area)
        .Field("ignoreFromBuild", &NavMeshModifier::ignoreFromBuild)
        .Field("applyToChildren", &NavMeshModifier::applyToChildren);
}

} // namespace engine
