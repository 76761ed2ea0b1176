#include "tools/build_map/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mapbuild {
namespace {

double Cross(Point2 o, Point2 a, Point2 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

bool Same(Point2 a, Point2 b) {
    return a.x == b.x && a.z == b.z;
}

// Inside or on the border of the counter-clockwise triangle (a, b, c).
bool InTriangle(Point2 p, Point2 a, Point2 b, Point2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Joins `hole` (clockwise) into `ring` (counter-clockwise) through a bridge from the hole's
// easternmost point to a vertex of the ring it can see.
bool Bridge(std::vector<uint32_t>& ring, const std::vector<uint32_t>& hole, const std::vector<Point2>& p) {
    size_t m = 0;
    for (size_t i = 1; i < hole.size(); ++i)
        if (p[hole[i]].x > p[hole[m]].x)
            m = i;
    const Point2 M = p[hole[m]];

    // The nearest crossing of the ray from M towards +x with an edge of the ring.
    double nearest = std::numeric_limits<double>::infinity();
    size_t edge = ring.size();
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point2 a = p[ring[i]];
        const Point2 b = p[ring[(i + 1) % ring.size()]];
        if (a.z == b.z || (a.z - M.z) * (b.z - M.z) > 0)
            continue;
        const double x = a.x + (M.z - a.z) * (b.x - a.x) / (b.z - a.z);
        if (x >= M.x && x < nearest) {
            nearest = x;
            edge = i;
        }
    }
    if (edge == ring.size())
        return false;
    const Point2 I{nearest, M.z};
    size_t target = p[ring[edge]].x > p[ring[(edge + 1) % ring.size()]].x ? edge : (edge + 1) % ring.size();
    const Point2 P = p[ring[target]];

    // A reflex vertex of the ring inside the triangle (M, I, P) would hide P from M: take the one
    // closest in angle to the ray instead.
    if (!Same(I, P)) {
        const bool ccw = Cross(M, I, P) > 0;
        double bestTan = std::numeric_limits<double>::infinity();
        double bestDistance = std::numeric_limits<double>::infinity();
        for (size_t i = 0; i < ring.size(); ++i) {
            const Point2 v = p[ring[i]];
            if (i == target || v.x < M.x)
                continue;
            const Point2 prev = p[ring[(i + ring.size() - 1) % ring.size()]];
            const Point2 next = p[ring[(i + 1) % ring.size()]];
            if (Cross(prev, v, next) >= 0)
                continue;
            const bool inside = ccw ? InTriangle(v, M, I, P) : InTriangle(v, M, P, I);
            if (!inside)
                continue;
            const double tan = std::abs(v.z - M.z) / std::max(v.x - M.x, 1e-12);
            const double distance = (v.x - M.x) * (v.x - M.x) + (v.z - M.z) * (v.z - M.z);
            if (tan < bestTan || (tan == bestTan && distance < bestDistance)) {
                bestTan = tan;
                bestDistance = distance;
                target = i;
            }
        }
    }

    std::vector<uint32_t> joined(ring.begin(), ring.begin() + static_cast<long>(target) + 1);
    for (size_t k = 0; k <= hole.size(); ++k)
        joined.push_back(hole[(m + k) % hole.size()]);
    joined.insert(joined.end(), ring.begin() + static_cast<long>(target), ring.end());
    ring = std::move(joined);
    return true;
}

} // namespace

double PolygonTriangulator::TwiceSignedArea(const std::vector<Point2>& ring) {
    double sum = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point2 a = ring[i];
        const Point2 b = ring[(i + 1) % ring.size()];
        sum += a.x * b.z - b.x * a.z;
    }
    return sum;
}

bool PolygonTriangulator::Triangulate(const std::vector<std::vector<Point2>>& rings,
                                      std::vector<Point2>& points, std::vector<uint32_t>& triangles) {
    points.clear();
    triangles.clear();
    std::vector<std::vector<uint32_t>> loops;
    for (size_t r = 0; r < rings.size(); ++r) {
        std::vector<Point2> ring;
        for (const Point2& point : rings[r])
            if (ring.empty() || !Same(ring.back(), point))
                ring.push_back(point);
        while (ring.size() > 1 && Same(ring.front(), ring.back()))
            ring.pop_back();
        if (ring.size() < 3) {
            if (r == 0)
                return false;
            continue;
        }
        const bool ccw = TwiceSignedArea(ring) > 0;
        if (ccw != (r == 0))
            std::reverse(ring.begin(), ring.end());
        std::vector<uint32_t> loop;
        for (const Point2& point : ring) {
            loop.push_back(static_cast<uint32_t>(points.size()));
            points.push_back(point);
        }
        loops.push_back(std::move(loop));
    }

    std::vector<uint32_t> ring = std::move(loops.front());
    std::vector<const std::vector<uint32_t>*> holes;
    for (size_t h = 1; h < loops.size(); ++h)
        holes.push_back(&loops[h]);
    auto eastmost = [&](const std::vector<uint32_t>* hole) {
        double x = -std::numeric_limits<double>::infinity();
        for (uint32_t i : *hole)
            x = std::max(x, points[i].x);
        return x;
    };
    std::stable_sort(holes.begin(), holes.end(),
                     [&](const auto* a, const auto* b) { return eastmost(a) > eastmost(b); });
    for (const auto* hole : holes)
        if (!Bridge(ring, *hole, points))
            return false;

    // Ear clipping. A vertex is an ear when it is convex and no other vertex of the ring lies in its
    // triangle; copies of the triangle's own corners (the two ends of a bridge) do not count.
    size_t start = 0;
    while (ring.size() > 3) {
        const size_t n = ring.size();
        bool cut = false;
        for (size_t k = 0; k < n && !cut; ++k) {
            const size_t i = (start + k) % n;
            const uint32_t a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            const Point2 pa = points[a], pb = points[b], pc = points[c];
            const double turn = Cross(pa, pb, pc);
            if (turn <= 0) {
                if (turn == 0) { // a straight or doubled-back point adds no area: drop it
                    ring.erase(ring.begin() + static_cast<long>(i));
                    start = i == 0 ? 0 : i - 1;
                    cut = true;
                }
                continue;
            }
            bool blocked = false;
            for (size_t j = 0; j < n && !blocked; ++j) {
                const Point2 q = points[ring[j]];
                if (Same(q, pa) || Same(q, pb) || Same(q, pc))
                    continue;
                blocked = InTriangle(q, pa, pb, pc);
            }
            if (blocked)
                continue;
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<long>(i));
            start = i == 0 ? 0 : i - 1;
            cut = true;
        }
        if (!cut)
            return false;
    }
    if (ring.size() == 3 && Cross(points[ring[0]], points[ring[1]], points[ring[2]]) > 0)
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return true;
}

} // namespace mapbuild
