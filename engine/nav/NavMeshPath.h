#pragma once
// A path over the navigation mesh (NavMesh::CalculatePath): its corners and whether it reaches its end.

#include "engine/math/Vector3.h"

#include <vector>

namespace engine {

class NavMeshPath {
public:
    enum class Status {
        PathComplete = 0, ///< it ends at the (nearest mesh point to the) requested end
        PathPartial = 1,  ///< the end cannot be reached: it ends at the reachable point nearest to it
        PathInvalid = 2,  ///< no path: a point is not near the mesh, or nothing was asked yet
    };

    /// From the start to the end, both on the mesh; the points where the path turns between them.
    /// Empty for an invalid path.
    std::vector<Vector3> corners;
    Status status = Status::PathInvalid;

    /// The length along the corners, metres.
    float Length() const {
        float length = 0;
        for (size_t i = 1; i < corners.size(); ++i)
            length += Vector3::Distance(corners[i - 1], corners[i]);
        return length;
    }
    void ClearCorners() {
        corners.clear();
        status = Status::PathInvalid;
    }
};

} // namespace engine
