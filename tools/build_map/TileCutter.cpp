/*
 * Stores triangles and labels in the order they are added, then cuts them into tiles on request.
 * Cut first sorts triangle numbers into buckets by bounding box, then clips each bucket's
 * triangles to the four sides of its tile and splits what remains into triangles again. A TileMesh
 * per tile merges equal vertices and groups the indices by kind. Cut only reads the stored lists,
 * so whatever is to appear in the tiles must be added before it.
 */
#include "tools/build_map/TileCutter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <tuple>

namespace mapbuild {
namespace {

using engine::MapTile;

Point3 Sub(Point3 a, Point3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// For two edges of a triangle the result's length is twice the area, which Add and Cut use to drop
// triangles without area.
Point3 Cross(Point3 a, Point3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double Dot(Point3 a, Point3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

double Length(Point3 a) {
    return std::sqrt(Dot(a, a));
}

// Keeps the part of a convex polygon where `side(p)` >= 0; `side` is linear along each edge.
template <typename Side>
std::vector<Point3> Clip(const std::vector<Point3>& polygon, Side side) {
    std::vector<Point3> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Point3 p = polygon[i];
        const Point3 q = polygon[(i + 1) % polygon.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0)
            out.push_back(p);
        // The edge crosses the border, so the two distances differ and the division is sound: sp =
        // 3 and sq = -1 give t = 0.75. A corner exactly on the border can come out twice; Cut
        // drops the empty triangles this makes.
        if ((sp >= 0) != (sq >= 0)) {
            const double t = sp / (sp - sq);
            out.push_back({p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.z + (q.z - p.z) * t});
        }
    }
    return out;
}

// Maps -1..1 to -127..127, so 0.5 becomes 64; the clamp keeps a slightly overlong normal from
// overflowing the byte.
int8_t Quantise(double v) {
    return static_cast<int8_t>(std::lround(std::clamp(v, -1.0, 1.0) * 127.0));
}

// Builds one tile's vertices and parts, sharing equal vertices of a kind.
class TileMesh {
public:
    void Add(MapTile::Kind kind, const Point3 (&corners)[3], Point3 normal) {
        for (const Point3& corner : corners) {
            MapTile::Vertex v;
            v.x = static_cast<float>(corner.x);
            v.y = static_cast<float>(corner.y);
            v.z = static_cast<float>(corner.z);
            v.nx = Quantise(normal.x);
            v.ny = Quantise(normal.y);
            v.nz = Quantise(normal.z);
            // Vertices are compared by the bits of their floats, after rounding from double. The
            // normal is in the key too, so faces that meet at a hard edge keep their own vertices
            // there.
            uint32_t bits[3];
            std::memcpy(&bits[0], &v.x, 4);
            std::memcpy(&bits[1], &v.y, 4);
            std::memcpy(&bits[2], &v.z, 4);
            const auto key =
                std::make_tuple(static_cast<int>(kind), bits[0], bits[1], bits[2], v.nx, v.ny, v.nz);
            // The size before the push is the new vertex's index; for a known key emplace changes
            // nothing and returns the earlier index.
            auto [it, added] = shared_.emplace(key, static_cast<uint32_t>(vertices_.size()));
            if (added)
                vertices_.push_back(v);
            indices_[static_cast<size_t>(kind)].push_back(it->second);
        }
    }

    // Joins the lists in order of kind; a part holds its kind, first index and index count, so
    // lists of 6 and 9 give (0, 6) and (6, 9). The vertices are moved out, so a mesh is written
    // once.
    void WriteTo(MapTile& tile) {
        tile.vertices = std::move(vertices_);
        for (int k = 0; k < MapTile::kKindCount; ++k) {
            const std::vector<uint32_t>& list = indices_[static_cast<size_t>(k)];
            if (list.empty())
                continue;
            tile.parts.push_back({static_cast<MapTile::Kind>(k), static_cast<uint32_t>(tile.indices.size()),
                                  static_cast<uint32_t>(list.size())});
            tile.indices.insert(tile.indices.end(), list.begin(), list.end());
        }
    }

private:
    std::vector<MapTile::Vertex> vertices_;
    std::array<std::vector<uint32_t>, MapTile::kKindCount> indices_;
    std::map<std::tuple<int, uint32_t, uint32_t, uint32_t, int8_t, int8_t, int8_t>, uint32_t> shared_;
};

} // namespace

// Rounds down rather than towards zero: with 200 m tiles, -1 lies in tile -1 and 200 in tile 1.
int TileCutter::TileOf(double v) const {
    return static_cast<int>(std::floor(v / tileSize_));
}

void TileCutter::Add(MapTile::Kind kind, Point3 a, Point3 b, Point3 c, Point3 normal) {
    // The engine's meshes wind their fronts clockwise on screen; in its left-handed world that is the
    // side the cross product (b - a) x (c - a) points to.
    const Point3 facing = Cross(Sub(b, a), Sub(c, a));
    if (Length(facing) < 1e-12)
        return;
    // Swapping two corners reverses the cross product. Corners (0,0,0), (1,0,0), (0,0,1) face
    // down, so with an upward normal the last two change places.
    if (Dot(facing, normal) < 0)
        std::swap(b, c);
    triangles_.push_back({kind, {a, b, c}, normal});
}

void TileCutter::AddLabel(MapTile::Label label) {
    labels_.push_back(std::move(label));
}

std::vector<MapTile> TileCutter::Cut(int c0, int r0, int c1, int r1) const {
    const int columns = c1 - c0 + 1, rows = r1 - r0 + 1;
    std::vector<std::vector<size_t>> buckets(static_cast<size_t>(std::max(columns * rows, 0)));
    auto bucket = [&](int c, int r) -> std::vector<size_t>* {
        if (c < c0 || c > c1 || r < r0 || r > r1)
            return nullptr;
        // Buckets run column by column: with c0 = r0 = -1 and 3 rows, tile (0, 1) has bucket 1 * 3
        // + 2 = 5.
        return &buckets[static_cast<size_t>((c - c0) * rows + (r - r0))];
    };
    for (size_t t = 0; t < triangles_.size(); ++t) {
        const Triangle& tri = triangles_[t];
        double minX = tri.corners[0].x, maxX = minX, minZ = tri.corners[0].z, maxZ = minZ;
        for (const Point3& p : tri.corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minZ = std::min(minZ, p.z);
            maxZ = std::max(maxZ, p.z);
        }
        // The bounding box may reach tiles the triangle itself misses; clipping leaves nothing
        // there. Tiles outside the requested range have no bucket and are skipped.
        for (int c = TileOf(minX); c <= TileOf(maxX); ++c)
            for (int r = TileOf(minZ); r <= TileOf(maxZ); ++r)
                if (auto* list = bucket(c, r))
                    list->push_back(t);
    }

    std::vector<MapTile> tiles;
    for (int c = c0; c <= c1; ++c) {
        for (int r = r0; r <= r1; ++r) {
            MapTile tile;
            tile.column = c;
            tile.row = r;
            const double x0 = c * tileSize_, x1 = (c + 1) * tileSize_;
            const double z0 = r * tileSize_, z1 = (r + 1) * tileSize_;
            tile.minX = static_cast<float>(x0);
            tile.minZ = static_cast<float>(z0);
            tile.maxX = static_cast<float>(x1);
            tile.maxZ = static_cast<float>(z1);

            TileMesh mesh;
            const Point3 up{0, 1, 0};
            // These corners go straight to the mesh without the winding check in Add, so their
            // order must already face up.
            const Point3 ground[4] = {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}};
            mesh.Add(MapTile::Kind::Ground, {ground[0], ground[1], ground[2]}, up);
            mesh.Add(MapTile::Kind::Ground, {ground[0], ground[2], ground[3]}, up);
            for (size_t t : *bucket(c, r)) {
                const Triangle& tri = triangles_[t];
                // Each of the four cuts adds at most one corner to a convex polygon, so a triangle
                // ends with seven at most.
                std::vector<Point3> piece(tri.corners, tri.corners + 3);
                piece = Clip(piece, [&](Point3 p) { return p.x - x0; });
                piece = Clip(piece, [&](Point3 p) { return x1 - p.x; });
                piece = Clip(piece, [&](Point3 p) { return p.z - z0; });
                piece = Clip(piece, [&](Point3 p) { return z1 - p.z; });
                for (Point3& p : piece) { // a crossing point computed a hair outside goes on the border
                    p.x = std::clamp(p.x, x0, x1);
                    p.z = std::clamp(p.z, z0, z1);
                }
                // A fan from the first corner splits the convex piece into triangles with the
                // winding of the original. Writing i + 1 < size also keeps an empty piece from
                // wrapping the unsigned count.
                for (size_t i = 1; i + 1 < piece.size(); ++i) {
                    const Point3 corners[3] = {piece[0], piece[i], piece[i + 1]};
                    if (Length(Cross(Sub(corners[1], corners[0]), Sub(corners[2], corners[0]))) > 1e-9)
                        mesh.Add(tri.kind, corners, tri.normal);
                }
            }
            mesh.WriteTo(tile);
            // TileOf gives a border point to one tile only, so a label is not repeated in the
            // neighbour.
            for (const MapTile::Label& label : labels_)
                if (TileOf(label.x) == c && TileOf(label.z) == r)
                    tile.labels.push_back(label);
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

} // namespace mapbuild
