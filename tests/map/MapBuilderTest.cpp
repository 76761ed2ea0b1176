// The street map's content build on a small extract (fixtures/Crossing.osm, centred on 50 N, 10 E):
// Long Street (residential, 6 m) from 50 m west of the centre through it to (50, 30); Cross Street
// (secondary, 8 m) from 50 m south to 50 m north through the centre; a park, the square from (20, 20)
// to (80, 80) with the square (40, 40)-(60, 60) cut out of it (a multipolygon); a building of three
// levels on the 20 x 15 m footprint (-80, 20)-(-60, 35). Metres east (x) and north (z).

#include "tools/build_map/MapBuilder.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using engine::MapTile;
using Kind = MapTile::Kind;

// Holds copies of its corners, so triangles from several tiles can be put in one list.
struct Triangle {
    MapTile::Vertex a, b, c;
};

// Collects the triangles of one kind from all tiles. A part is a run of indices into its own
// tile's vertices, three to a triangle: firstIndex 6 and indexCount 6 give the triangles at 6 to 8
// and 9 to 11.
std::vector<Triangle> TrianglesOf(const std::vector<MapTile>& tiles, Kind kind) {
    std::vector<Triangle> out;
    for (const MapTile& tile : tiles)
        for (const MapTile::Part& part : tile.parts)
            if (part.kind == kind)
                for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3)
                    out.push_back({tile.vertices[tile.indices[i]], tile.vertices[tile.indices[i + 1]],
                                   tile.vertices[tile.indices[i + 2]]});
    return out;
}

// Area seen from above, in square metres: half the cross product in x and z. Height is ignored, so
// an upright wall gives 0, and the absolute value makes the winding irrelevant. The corners (0,
// 0), (4, 0), (0, 3) give 6.
double FlatArea(const Triangle& t) {
    return 0.5 * std::abs((t.b.x - t.a.x) * (t.c.z - t.a.z) - (t.b.z - t.a.z) * (t.c.x - t.a.x));
}

// Whether a point seen from above lies in one of the triangles. It does when it is on the same
// side of all three edges, whichever way they wind. A point on an edge counts as inside, so a seam
// between two triangles or tiles is no gap.
bool Covers(const std::vector<Triangle>& triangles, double x, double z) {
    for (const Triangle& t : triangles) {
        // The sign tells the side of the line from p to q: for p (0, 0), q (4, 0) and the point
        // (1, 1) it is 4, and for (1, -1) it is -4.
        auto side = [&](const MapTile::Vertex& p, const MapTile::Vertex& q) {
            return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x);
        };
        const double s1 = side(t.a, t.b), s2 = side(t.b, t.c), s3 = side(t.c, t.a);
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
            return true;
    }
    return false;
}

// The covered width across a road at (x, z), along the unit direction (dx, dz), to a centimetre.
double CoveredWidth(const std::vector<Triangle>& road, double x, double z, double dx, double dz) {
    // Walks outwards from the point in 1 cm steps, first one way and then the other, until a step
    // is not covered. Each side can be short by up to a step, which is why the widths below allow
    // 0.03. The direction must have length 1, or the steps are not centimetres.
    double width = 0;
    for (int sign : {-1, 1}) {
        double d = 0;
        while (Covers(road, x + sign * (d + 0.01) * dx, z + sign * (d + 0.01) * dz))
            d += 0.01;
        width += d;
    }
    return width;
}

// Builds the small extract anew for each test, so no test sees another's builder.
class MapBuilderTest : public testing::Test {
protected:
    void SetUp() override {
        // Null when the variable is not set; the path then starts at the working folder.
        const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
        mapbuild::MapBuilder::Options options;
        options.centreLat = 50.0;
        options.centreLng = 10.0;
        // Tiles are counted from the centre, so with 200 m tiles the crossing at (0, 0) is where
        // four of them meet.
        options.tileSize = 200;
        options.keyPrefix = "maps/Crossing";
        builder_ = std::make_unique<mapbuild::MapBuilder>(options);
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test's body, so the tests can rely on
        // a finished build.
        ASSERT_TRUE(
            builder_->Build(std::string(source ? source : ".") + "/tests/map/fixtures/Crossing.osm", error))
            << error;
    }
    const std::vector<MapTile>& Tiles() const { return builder_->Tiles(); }

    std::unique_ptr<mapbuild::MapBuilder> builder_;
};

TEST_F(MapBuilderTest, RoadsAreStripsOfTheirClassWidthJoinedWithoutGaps) {
    // The crossing is at the corner of four tiles, so each road is cut into several of them.
    ASSERT_EQ(Tiles().size(), 4u);
    const std::vector<Triangle> longStreet = TrianglesOf(Tiles(), Kind::Residential);
    const std::vector<Triangle> crossStreet = TrianglesOf(Tiles(), Kind::Secondary);
    EXPECT_NEAR(CoveredWidth(longStreet, -30, 0, 0, 1), 6.0, 0.03);
    EXPECT_NEAR(CoveredWidth(crossStreet, 0, 30, 1, 0), 8.0, 0.03);
    EXPECT_NEAR(CoveredWidth(crossStreet, 0, -30, 1, 0), 8.0, 0.03);
    const double length = std::hypot(50.0, 30.0);
    // Measured at the middle of the segment from (0, 0) to (50, 30). The direction (-30, 50) is at
    // right angles to it, as -30 * 50 + 50 * 30 = 0, and dividing by the length makes it a unit.
    EXPECT_NEAR(CoveredWidth(longStreet, 25, 15, -30 / length, 50 / length), 6.0, 0.03);
    for (const Triangle& t : longStreet)
        EXPECT_FLOAT_EQ(t.a.y, static_cast<float>(mapbuild::MapBuilder::LayerHeight(Kind::Residential)));

    // Every point of both strips is covered, across the crossing and around the bend at the centre.
    const double ux = 50 / length, uz = 30 / length; // along Long Street's second segment
    // Stays 10 cm inside Long Street's half width of 3 m. Times 4/3 it reaches 3.87 m of Cross
    // Street's 4 m, so one loop serves both.
    for (double across = -2.9; across <= 2.9; across += 0.29) {
        for (double along = -49.5; along <= 49.5; along += 0.5) {
            EXPECT_TRUE(Covers(crossStreet, across * 4 / 3, along)) << "Cross Street at " << along;
            // Long Street runs along the x axis only west of the centre; the part after the bend
            // has its own loop.
            if (along <= 0) {
                EXPECT_TRUE(Covers(longStreet, along, across)) << "Long Street at " << along;
            }
        }
        for (double along = 0; along <= length - 0.5; along += 0.5)
            EXPECT_TRUE(Covers(longStreet, along * ux - across * uz, along * uz + across * ux))
                << "Long Street at " << along << " past the bend";
    }
    // Two strips that simply end at the bend leave a wedge open on its outer side. A ring of
    // points just inside the half width finds such a gap in any direction.
    for (int degrees = 0; degrees < 360; degrees += 10) {
        const double a = degrees * 3.14159265358979 / 180;
        EXPECT_TRUE(Covers(longStreet, 2.9 * std::cos(a), 2.9 * std::sin(a))) << "the bend at " << degrees;
    }
}

TEST_F(MapBuilderTest, AreasAreTriangulatedAroundTheirHoles) {
    const std::vector<Triangle> park = TrianglesOf(Tiles(), Kind::Park);
    double area = 0;
    for (const Triangle& t : park) {
        area += FlatArea(t);
        // The centroid lies inside its triangle, so it shows a triangle lying in the hole or
        // outside the park. A triangle that only reaches into the hole can pass here; the sum of
        // the areas, 3600 - 400 = 3200, catches that.
        const double cx = (t.a.x + t.b.x + t.c.x) / 3, cz = (t.a.z + t.b.z + t.c.z) / 3;
        EXPECT_TRUE(cx > 20 && cx < 80 && cz > 20 && cz < 80) << "outside the park: " << cx << ", " << cz;
        EXPECT_FALSE(cx > 40 && cx < 60 && cz > 40 && cz < 60) << "in the hole: " << cx << ", " << cz;
    }
    EXPECT_NEAR(area, 60.0 * 60.0 - 20.0 * 20.0, 3.0);
    EXPECT_TRUE(Covers(park, 30, 50));
    EXPECT_FALSE(Covers(park, 50, 50));
}

TEST_F(MapBuilderTest, BuildingsAreExtrudedToTheirHeight) {
    double roof = 0, walls = 0;
    float top = 0;
    for (const Triangle& t : TrianglesOf(Tiles(), Kind::Building)) {
        top = std::max({top, t.a.y, t.b.y, t.c.y});
        // Roof and walls are told apart by the upward part of the normal. Anything that is neither
        // straight up nor level, such as a floor facing down, fails the check in the other branch.
        if (t.a.ny == 127) {
            EXPECT_FLOAT_EQ(t.a.y, 9.0f);
            roof += FlatArea(t);
        } else {
            EXPECT_EQ(t.a.ny, 0);
            const double ux = t.b.x - t.a.x, uy = t.b.y - t.a.y, uz = t.b.z - t.a.z;
            const double vx = t.c.x - t.a.x, vy = t.c.y - t.a.y, vz = t.c.z - t.a.z;
            // Walls stand upright, so FlatArea would give 0; half the length of the cross product
            // is the area in space.
            const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
            walls += 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
        }
    }
    EXPECT_FLOAT_EQ(top, 9.0f); // three levels of 3 m
    EXPECT_NEAR(roof, 20.0 * 15.0, 0.5);
    // The outline is 70 m long and 9 m high, which makes 630 square metres.
    EXPECT_NEAR(walls, (20.0 + 15.0) * 2 * 9.0, 1.0);
}

TEST_F(MapBuilderTest, EveryTriangleFacesItsNormalAndStaysInItsTile) {
    for (const MapTile& tile : Tiles()) {
        ASSERT_FALSE(tile.parts.empty());
        EXPECT_EQ(tile.parts.front().kind, Kind::Ground);
        for (size_t i = 0; i < tile.indices.size(); i += 3) {
            const MapTile::Vertex& a = tile.vertices[tile.indices[i]];
            const MapTile::Vertex& b = tile.vertices[tile.indices[i + 1]];
            const MapTile::Vertex& c = tile.vertices[tile.indices[i + 2]];
            const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
            const double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
            // The cross product of two edges, which follows the winding, times the stored normal
            // of the first corner. It is positive when both point the same way; a triangle without
            // area gives 0 and fails as well.
            const double facing =
                (uy * vz - uz * vy) * a.nx + (uz * vx - ux * vz) * a.ny + (ux * vy - uy * vx) * a.nz;
            EXPECT_GT(facing, 0) << "tile " << tile.column << "_" << tile.row << " triangle " << i / 3;
            for (const MapTile::Vertex* v : {&a, &b, &c}) {
                // The borders count as inside, because pieces cut at a tile's edge have corners
                // exactly on it.
                EXPECT_TRUE(v->x >= tile.minX && v->x <= tile.maxX && v->z >= tile.minZ && v->z <= tile.maxZ);
            }
        }
    }
}

TEST_F(MapBuilderTest, TheSameExtractGivesTheSameBytes) {
    // The copy already holds a finished build, so equal files also show that Build starts over and
    // does not add to what is there.
    mapbuild::MapBuilder again = *builder_;
    const char* source = std::getenv("GRIMSHOLT_SOURCE_DIR");
    std::string error;
    ASSERT_TRUE(again.Build(std::string(source ? source : ".") + "/tests/map/fixtures/Crossing.osm", error));
    EXPECT_EQ(again.Files(), builder_->Files());
    // The index, the graph and the four tiles, in a fixed order.
    ASSERT_EQ(builder_->Files().size(), 6u);
    EXPECT_EQ(builder_->Files()[0].first, "maps/Crossing/index");
    EXPECT_EQ(builder_->Files()[1].first, "maps/Crossing/graph");
    EXPECT_EQ(builder_->Files()[2].first, "maps/Crossing/tiles/-1_-1");
}

TEST(MapBuilderErrors, AnExtractThatCannotBeUsedIsRefusedWithItsName) {
    testing_support::TempFolder folder;
    // The text stops inside a tag on its second line. The stream is a temporary, so the file is
    // closed before Build reads it.
    std::ofstream(folder.File("cut.osm")) << "<?xml version='1.0'?>\n<osm version=\"0.6\"><node id=\"1\"";
    std::ofstream(folder.File("missing.osm"))
        << "<?xml version='1.0'?>\n<osm version=\"0.6\">\n"
           "<node id=\"1\" version=\"1\" timestamp=\"2024-05-01T12:00:00Z\" lat=\"50\" lon=\"10\"/>\n"
           "<way id=\"7\" version=\"1\" timestamp=\"2024-05-01T12:00:00Z\"><nd ref=\"1\"/><nd ref=\"9\"/>"
           "<tag k=\"highway\" v=\"path\"/></way>\n</osm>\n";
    const struct {
        std::string file;
        std::string message; // the start of the message
    } cases[] = {
        {"no-such.osm", folder.File("no-such.osm") + ": no such file"},
        {"cut.osm", folder.File("cut.osm") + ": XML parsing error at line 2"},
        {"missing.osm", folder.File("missing.osm") + ": way 7 names node 9, which the extract does not hold"},
    };
    for (const auto& c : cases) {
        mapbuild::MapBuilder builder({50.0, 10.0, 200, "maps/x"});
        std::string error;
        EXPECT_FALSE(builder.Build(folder.File(c.file), error)) << c.file;
        // Only the start is compared, so the XML parser's own wording may follow the line number.
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << error;
    }
}

} // namespace
