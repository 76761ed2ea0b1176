/*
 * Edits the points of a line and derives from them the world points and the box around them. The
 * box is built from WorldPositions, so it follows the same space rule as the points, and both are
 * worked out afresh at each call with nothing cached to refresh after a change.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

void LineRenderer::Register(TypeRegistry& r) {
    r.Component<LineRenderer, Renderer>("LineRenderer")
        .Field("positions", &LineRenderer::positions)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

// Points below the new count keep their values. The clamp comes before the cast, since -1 as a
// size_t would ask for an enormous list.
void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(0, count)), Vector3::Zero());
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Error("LineRenderer on '" + gameObject().name() + "': SetPosition index " +
                   std::to_string(index) + " out of range (positionCount " + std::to_string(positionCount()) +
                   ")");
        return;
    }
    positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount())
        return Vector3::Zero();
    return positions[static_cast<size_t>(index)];
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    if (useWorldSpace)
        return positions;
    std::vector<Vector3> out;
    out.reserve(positions.size());
    // Local points take the object's whole transform at the time of the call, so the result goes
    // stale once the object moves.
    for (const Vector3& p : positions)
        out.push_back(transform().TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    std::vector<Vector3> world = WorldPositions();
    if (world.empty())
        return Bounds(transform().position(), Vector3::Zero());
    // Starts at the first point and not at the origin: a line from x = 100 to x = 110 would
    // otherwise get a box reaching back to 0.
    Bounds b(world.front(), Vector3::Zero());
    for (const Vector3& p : world)
        b.Encapsulate(p);
    b.Expand(std::max(startWidth, endWidth));
    return b;
}

} // namespace engine
