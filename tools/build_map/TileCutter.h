#pragma once
// Gathers the map's triangles and street-name labels in metres around the map's centre and cuts them
// into square tiles: each triangle is clipped to every tile it overlaps, so a tile's mesh never leaves
// its square, and each tile gets its ground square. Vertices shared within a tile are written once.
// The output depends only on what was added and in which order.

#include "engine/map/MapTile.h"

#include <cstdint>
#include <vector>

namespace mapbuild {

struct Point3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

class TileCutter {
public:
    /// Tiles of `tileSize` metres: tile (c, r) covers x in [c, c + 1) * tileSize, z likewise with r.
    explicit TileCutter(double tileSize) : tileSize_(tileSize) {}

    /// Adds a triangle of `kind`, its corners ordered so that its front faces `normal` (a unit vector).
    void Add(engine::MapTile::Kind kind, Point3 a, Point3 b, Point3 c, Point3 normal);
    /// Adds a street-name label; it goes to the tile that holds its anchor.
    void AddLabel(engine::MapTile::Label label);

    /// The tiles of columns [c0, c1] and rows [r0, r1], column by column, each with its ground.
    std::vector<engine::MapTile> Cut(int c0, int r0, int c1, int r1) const;

    /// The tile column (or row) that holds the coordinate `v`.
    int TileOf(double v) const;
    size_t TriangleCount() const { return triangles_.size(); }

private:
    struct Triangle {
        engine::MapTile::Kind kind;
        Point3 corners[3];
        Point3 normal;
    };

    double tileSize_;
    std::vector<Triangle> triangles_;
    std::vector<engine::MapTile::Label> labels_;
};

} // namespace mapbuild
