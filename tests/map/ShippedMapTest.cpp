// The map the content build packs: the "map" bundle carries the old town's index, street graph and
// tiles, and the graph holds the trail's streets from corner to corner.

#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/map/MapIndex.h"
#include "engine/map/MapTile.h"
#include "engine/map/StreetGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace {

using engine::StreetGraph;

// Each test gets its own fixture, so the reads below run again for each test and nothing carries
// over from one to the next. The catalogue leads to the bundle file, the bundle holds the index,
// and the index names the keys of the graph and the tiles.
class ShippedMapTest : public testing::Test {
protected:
    // The order follows from the data: the archive's path comes out of the catalogue, and graphKey
    // is known only once the index is decoded. A failing ASSERT leaves SetUp at once and gtest
    // then skips the test body, so the tests can rely on all four members being filled.
    void SetUp() override {
        const std::string folder = GRIMSHOLT_CONTENT_BUNDLES_DIR;
        std::ifstream in(folder + "/catalogue.json");
        std::ostringstream text;
        text << in.rdbuf();
        std::string error;
        ASSERT_TRUE(catalogue_.Parse(text.str(), "catalogue.json", error)) << error;
        const engine::ContentCatalogue::Entry* entry = catalogue_.FindEntry("maps/OldTown/index");
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->bundle, "map");
        const auto& bundle = catalogue_.Bundles()[static_cast<size_t>(catalogue_.FindBundle("map"))];
        ASSERT_TRUE(archive_.Read(folder + "/" + bundle.file, error)) << error;
        ASSERT_TRUE(index_.Decode(Bytes("maps/OldTown/index"), "index", error)) << error;
        ASSERT_TRUE(graph_.Decode(Bytes(index_.graphKey), "graph", error)) << error;
    }

    // Uses EXPECT_NE because gtest's ASSERT macros compile only in functions that return void. A
    // missing key is recorded as a failure, and an empty string goes on to the caller's Decode.
    std::string Bytes(const std::string& key) const {
        const std::string* bytes = archive_.Find(key);
        EXPECT_NE(bytes, nullptr) << key;
        return bytes ? *bytes : std::string();
    }

    engine::ContentCatalogue catalogue_;
    engine::ContentBundleFile archive_;
    engine::MapIndex index_;
    StreetGraph graph_;
};

TEST_F(ShippedMapTest, TheMapBundleCarriesTheTilesOfTheOldTown) {
    EXPECT_DOUBLE_EQ(index_.centreLat, 49.9985);
    EXPECT_DOUBLE_EQ(index_.centreLng, 10.0);
    std::vector<int> bundles;
    std::string error;
    ASSERT_TRUE(catalogue_.BundlesFor("map", bundles, error)) << error;
    // Exactly one element: the list for the map bundle names no bundle beside itself.
    EXPECT_EQ(bundles, std::vector<int>{catalogue_.FindBundle("map")});

    // Gathered over all tiles, so a kind or a street name may be absent from some tiles or
    // repeated in several, as long as one tile has it.
    std::set<engine::MapTile::Kind> kinds;
    std::set<std::string> labels;
    for (const engine::MapIndex::Tile& entry : index_.tiles) {
        engine::MapTile tile;
        ASSERT_TRUE(tile.Decode(Bytes(entry.key), entry.key, error)) << error;
        for (const engine::MapTile::Part& part : tile.parts)
            kinds.insert(part.kind);
        for (const engine::MapTile::Label& label : tile.labels)
            labels.insert(label.name);
    }
    EXPECT_EQ(kinds.size(), static_cast<size_t>(engine::MapTile::kKindCount)) << "every kind is drawn";
    for (const char* street : {"Crypt Lane", "Bell Street", "Harbour Walk", "Gallows Row", "Church Way",
                               "Market Street", "Mill Lane", "Station Approach"})
        EXPECT_TRUE(labels.count(street)) << street << " has its name on the map";
    EXPECT_FALSE(labels.count("Park Walk")) << "footpaths carry no names";
}

TEST_F(ShippedMapTest, TheGraphHasTheTrailsStreetsFromCornerToCorner) {
    struct Corner {
        double lat, lng;
    };
    // Grid corner by row from 1 and column from 0: N(1, 0) is (50.0, 10.0) and N(4, 2) is
    // (50.0045, 10.005).
    auto N = [](int r, int c) { return Corner{50.0 + 0.0015 * (r - 1), 10.0 + 0.0025 * c}; };
    const struct {
        const char* name;
        std::vector<Corner> corners;
        // Expected length of one edge: 0.0015 degrees of latitude is about 167 m, while 0.0025
        // degrees of longitude is about 278 m at the equator and, times cos(50 degrees) = 0.643,
        // 179 m here.
        double segment; // metres
    } streets[] = {
        {"Crypt Lane", {N(1, 0), N(1, 1), N(1, 2)}, 179},
        {"Bell Street", {N(2, 0), N(2, 1), N(2, 2)}, 179},
        {"Harbour Walk", {N(3, 0), N(3, 1), N(3, 2)}, 179},
        {"Gallows Row", {N(4, 0), N(4, 1), N(4, 2)}, 179},
        {"Church Way", {N(1, 0), N(2, 0), N(3, 0), N(4, 0)}, 167},
        {"Market Street", {N(1, 1), N(2, 1), N(3, 1), N(4, 1)}, 167},
        {"Mill Lane", {N(1, 2), N(2, 2), N(3, 2), N(4, 2)}, 167},
        {"Station Approach", {{49.9985, 10.0}, N(1, 0)}, 167},
    };
    auto at = [&](uint32_t node, Corner corner) {
        // 1e-9 degrees is about a tenth of a millimetre: room for the rounding in N's arithmetic
        // and no more.
        return std::abs(graph_.nodes[node].lat - corner.lat) < 1e-9 &&
               std::abs(graph_.nodes[node].lng - corner.lng) < 1e-9;
    };
    for (const auto& street : streets) {
        size_t edges = 0;
        for (const StreetGraph::Edge& edge : graph_.edges)
            edges += edge.name == street.name;
        // Three corners make two edges. Together with the corner search below, the exact count
        // also rules out surplus edges of the same name.
        EXPECT_EQ(edges, street.corners.size() - 1) << street.name;
        for (size_t i = 0; i + 1 < street.corners.size(); ++i) {
            const StreetGraph::Edge* found = nullptr;
            // An edge counts in either direction, so both ways round are tried.
            for (const StreetGraph::Edge& edge : graph_.edges)
                if (edge.name == street.name &&
                    ((at(edge.a, street.corners[i]) && at(edge.b, street.corners[i + 1])) ||
                     (at(edge.b, street.corners[i]) && at(edge.a, street.corners[i + 1]))))
                    found = &edge;
            // Fatal, because found is dereferenced next.
            ASSERT_NE(found, nullptr) << street.name << " has no edge from corner " << i << " to " << i + 1;
            EXPECT_NEAR(found->length, street.segment, 1.0) << street.name << " from corner " << i;
            EXPECT_TRUE(found->shape.empty()) << street.name << " runs straight";
        }
    }
}

} // namespace
