#pragma once
// A renderer that draws a connected line through a list of points, its width and colour blending from
// the first point to the last. The points are in world space when `useWorldSpace` is set, else in the
// object's own space (they then move with it).

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

class TypeRegistry;

class LineRenderer : public Renderer {
public:
    static void Register(TypeRegistry& registry);

    /// The points in order (content sets them whole).
    std::vector<Vector3> positions;
    /// Whether `positions` are world points (true) or points in the object's own space.
    bool useWorldSpace = true;
    /// Width at the first and at the last point, in metres.
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();

    /// Number of points.
    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Sets the number of points: new points are at the origin, extra ones are dropped; negative reads as 0.
    void SetPositionCount(int count);
    /// Sets point `index` (0 .. positionCount - 1); an index out of range is an error (logged, nothing
    /// changes).
    void SetPosition(int index, Vector3 position);
    /// Point `index` as stored; the zero vector for an index out of range.
    Vector3 GetPosition(int index) const;
    /// The points as stored.
    const std::vector<Vector3>& GetPositions() const { return positions; }
    /// Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    /// The points in world space, whatever `useWorldSpace` says.
    std::vector<Vector3> WorldPositions() const;

    /// The box around the world points, grown by the larger width; an empty box at the object's
    /// position when there are no points.
    Bounds bounds() const override;
};

} // namespace engine
