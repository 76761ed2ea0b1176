#pragma once
// Triangulates a polygon with holes by ear clipping: each hole is first joined to the outline by a
// bridge to a vertex it can see (the vertex found along the ray from the hole's easternmost point), so
// that one ring is left, then ears are cut off it until one triangle remains. Points are in the map's
// metres, x east and z north.

#include <cstdint>
#include <vector>

namespace mapbuild {

struct Point2 {
    double x = 0;
    double z = 0;
};

class PolygonTriangulator {
public:
    /// Triangulates the polygon whose first ring is the outline and whose other rings are holes inside
    /// it. Rings are lists of points, in either direction, not closed (the first point is not repeated);
    /// repeated consecutive points are dropped. `points` receives the rings' points and `triangles`
    /// index triples into them, each counter-clockwise with x to the right and z up. False when the
    /// outline has fewer than three points or the polygon cannot be cut (it crosses itself).
    static bool Triangulate(const std::vector<std::vector<Point2>>& rings, std::vector<Point2>& points,
                            std::vector<uint32_t>& triangles);
    /// Twice the signed area of a ring: above 0 when counter-clockwise (x right, z up).
    static double TwiceSignedArea(const std::vector<Point2>& ring);
};

} // namespace mapbuild
