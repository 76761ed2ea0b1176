// Reading the map's files back: what the content build writes reads back the same, and a file cut
// short, with bytes left over or with values out of range is refused with a message naming the file
// and what is wrong.

#include "engine/map/MapIndex.h"
#include "engine/map/MapTile.h"
#include "engine/map/StreetGraph.h"

#include <gtest/gtest.h>

namespace {

using engine::MapTile;

// A tile with a single entry in most of its lists, which keeps the byte counts below easy to
// follow. The bounds fit the tile's place at 200 m a tile: column -1 starts at x = -200 and row 2
// at z = 400.
MapTile SmallTile() {
    MapTile tile;
    tile.column = -1;
    tile.row = 2;
    tile.minX = -200;
    tile.minZ = 400;
    tile.maxX = 0;
    tile.maxZ = 600;
    tile.vertices = {{-200, 0, 400, 0, 127, 0}, {-200, 0, 600, 0, 127, 0}, {0, 0, 600, 0, 127, 0}};
    tile.indices = {0, 1, 2};
    tile.parts = {{MapTile::Kind::Ground, 0, 3}};
    tile.labels = {{MapTile::Kind::Secondary, -100, 500, 1, 0, "Bell Street"}};
    return tile;
}

TEST(MapFilesTest, ATileReadsBackAsItWasWritten) {
    const std::string bytes = SmallTile().Encode();
    MapTile tile;
    std::string error;
    ASSERT_TRUE(tile.Decode(bytes, "tile", error)) << error;
    // Equal bytes cover everything that Encode writes. The single values after it would show a
    // mistake that writing and reading have in common.
    EXPECT_EQ(tile.Encode(), bytes);
    EXPECT_EQ(tile.column, -1);
    EXPECT_EQ(tile.row, 2);
    ASSERT_EQ(tile.labels.size(), 1u);
    EXPECT_EQ(tile.labels[0].name, "Bell Street");
    EXPECT_EQ(tile.vertices[2].x, 0.0f);
    EXPECT_EQ(tile.vertices[2].ny, 127);
}

TEST(MapFilesTest, ABadTileIsRefusedWithWhatIsWrong) {
    const std::string good = SmallTile().Encode();
    MapTile past = SmallTile();
    // Encode writes what it is given without checking it, so broken tiles can be made this way.
    // Here only the vertices 0 to 2 exist.
    past.indices = {0, 1, 3};
    MapTile unknownKind = SmallTile();
    unknownKind.parts[0].kind = static_cast<MapTile::Kind>(40);
    MapTile partPastEnd = SmallTile();
    // Twice the three indices that the tile has.
    partPastEnd.parts[0].indexCount = 6;
    // Header 32 bytes, vertices 4 + 48, indices 4 + 6, parts 4 + 9, labels 4 + 19 + 11: 141 bytes.
    ASSERT_EQ(good.size(), 141u);
    // The byte in a message is where the piece that does not fit begins, not where the file ends.
    // Cut at 60, the vertices are reported at 36, just after their count at 32. Cut at 140, the
    // label's 11-byte name is reported at 130, as it would end at 141. An empty file fails on the
    // opening mark before any length is looked at.
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {good.substr(0, 20), "t.tile: the map tile is cut short inside its header (at byte 20 of 20)"},
        {good.substr(0, 60), "t.tile: the map tile is cut short inside its vertices (at byte 36 of 60)"},
        {good.substr(0, 88), "t.tile: the map tile is cut short inside its indices (at byte 88 of 88)"},
        {good.substr(0, 140), "t.tile: the map tile is cut short inside its labels (at byte 130 of 140)"},
        {good + "x", "t.tile: the map tile has 1 bytes after its end"},
        {"GMAPIDX1" + good.substr(8), "t.tile: not a map tile (it does not start with \"GMAPTIL1\")"},
        {"", "t.tile: not a map tile (it does not start with \"GMAPTIL1\")"},
        {past.Encode(), "t.tile: map tile: index 2 names vertex 3 of 3"},
        {unknownKind.Encode(), "t.tile: map tile: part 0 has the unknown kind 40"},
        {partPastEnd.Encode(), "t.tile: map tile: part 0 runs past the 3 indices"},
    };
    for (const auto& c : cases) {
        MapTile tile = SmallTile();
        // Unlike the -1 in the encoded tiles, so a Decode that writes into the tile before it has
        // checked everything would be noticed.
        tile.column = 7;
        std::string error;
        EXPECT_FALSE(tile.Decode(c.bytes, "t.tile", error));
        EXPECT_EQ(error, c.message);
        EXPECT_EQ(tile.column, 7) << "a refused file leaves the tile as it was";
    }
}

TEST(MapFilesTest, TheIndexAndTheGraphAreRefusedWhenCutShort) {
    engine::MapIndex index;
    index.centreLat = 49.9985;
    index.centreLng = 10.0;
    index.tileSize = 200;
    index.graphKey = "maps/OldTown/graph";
    index.tiles = {{0, 0, "maps/OldTown/tiles/0_0"}};
    engine::StreetGraph graph;
    graph.nodes = {{1000, 49.9985, 10.0}, {1010, 50.0, 10.0}};
    // The first two values are positions in `nodes`, not node numbers: 0 and 1 stand for the nodes
    // 1000 and 1010.
    graph.edges = {{0, 1, 100, MapTile::Kind::Residential, 166.9f, "Station Approach", {}}};

    std::string error;
    const std::string indexBytes = index.Encode(), graphBytes = graph.Encode();
    engine::MapIndex readIndex;
    engine::StreetGraph readGraph;
    ASSERT_TRUE(readIndex.Decode(indexBytes, "index", error)) << error;
    ASSERT_TRUE(readGraph.Decode(graphBytes, "graph", error)) << error;
    EXPECT_EQ(readGraph.edges[0].name, "Station Approach");
    // FindNode goes from a node's number to its position in `nodes`, and gives -1 for a number
    // that is not there.
    EXPECT_EQ(readGraph.FindNode(1010), 1);
    EXPECT_EQ(readGraph.FindNode(5), -1);

    EXPECT_FALSE(readIndex.Decode(indexBytes.substr(0, indexBytes.size() - 3), "index", error));
    // The tile's 22-character key starts at byte 62 and would end at 84, but only 81 bytes are
    // left after the cut.
    EXPECT_EQ(error, "index: the map index is cut short inside its tiles (at byte 62 of 81)");
    EXPECT_FALSE(readGraph.Decode(graphBytes.substr(0, 70), "graph", error));
    EXPECT_EQ(error, "graph: the street graph is cut short inside its edges (at byte 64 of 70)");
    // With two nodes the last valid position is 1, so 2 is the first one past the end.
    graph.edges[0].b = 2;
    EXPECT_FALSE(readGraph.Decode(graph.Encode(), "graph", error));
    EXPECT_EQ(error, "graph: street graph: edge 0 (\"Station Approach\") names a node past the 2 nodes");
}

} // namespace
