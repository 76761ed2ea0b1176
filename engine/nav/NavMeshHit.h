#pragma once
// The answer of a point query on the navigation mesh (NavMesh::SamplePosition).

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct NavMeshHit {
    /// The point found on the mesh; the query's point when none was found.
    Vector3 position;
    /// The up direction of the mesh there; zero when none was found.
    Vector3 normal;
    /// From the query's point to `position`, metres; infinity when none was found.
    float distance = Mathf::Infinity;
    /// The area mask of the polygon found (1 for walkable); 0 when none was found.
    int mask = 0;
    /// Whether a point was found.
    bool hit = false;
};

} // namespace engine
