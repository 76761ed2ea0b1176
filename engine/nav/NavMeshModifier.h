#pragma once
// Marks the meshes of its object, and of the objects below it, for the NavMeshSurface above them: as
// ground the agents walk on (Walkable) or as something they keep out of (NotWalkable: its own surfaces
// are never walkable and the ground under it is cut out). The nearest enabled modifier on the way up
// from an object to its surface decides for that object; a modifier with `applyToChildren` off decides
// for its own object only. Read when a surface builds: a change shows at the next build.

#include "engine/core/Behaviour.h"

namespace engine {

class TypeRegistry;

class NavMeshModifier : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    enum class Area {
        Walkable = 0,
        NotWalkable = 1,
    };

    Area area = Area::Walkable;
    /// Leaves the marked meshes out of the build altogether (neither ground nor obstacle).
    bool ignoreFromBuild = false;
    /// Whether the objects below this one are marked too (unless they carry a modifier of their own).
    bool applyToChildren = true;
};

} // namespace engine
