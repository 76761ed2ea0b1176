#pragma once
// The street map's content build: reads an OSM XML extract with libosmium and makes the map's files.
//
// - Streets and paths (ways with a highway class, see KindOfHighway) become strips of their class's
//   width (RoadWidth), mitred at gentle bends, with round joints at sharp bends, at junctions and
//   where a closed way closes, so that strips meet without gaps.
// - Areas (closed ways and multipolygon relations, assembled by libosmium) of a park, water or
//   cemetery kind are triangulated, holes included.
// - Buildings are extruded to their height (BuildingHeight): walls along every ring, a flat roof.
// - Every kind lies at its own small height above the ground (LayerHeight), so that the layers never
//   fight for the same depth; buildings stand on the ground.
// - Names of the larger streets (residential and up) are anchored at the middle of each piece of
//   street between two junctions that is at least 60 m long.
// - The street graph: nodes where highways meet or end, an edge for each piece between them.
//
// All of it is cut into square tiles (TileCutter) in metres around the centre (MapProjection). The
// same extract gives the same bytes.

#include "engine/map/MapIndex.h"
#include "engine/map/MapTile.h"
#include "engine/map/StreetGraph.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace mapbuild {

class MapBuilder {
public:
    struct Options {
        /// The map's centre, degrees: the origin of the tiles' metres.
        double centreLat = 0;
        double centreLng = 0;
        /// The side of a tile, metres.
        double tileSize = 200;
        /// Content keys of the map's files start with this: "<prefix>/index", "<prefix>/graph",
        /// "<prefix>/tiles/<column>_<row>".
        std::string keyPrefix = "maps/map";
    };

    explicit MapBuilder(Options options) : options_(std::move(options)) {}

    /// Reads the extract and builds the map; false with `error` set when the file cannot be read, is
    /// not OSM XML, or names a node it does not hold.
    bool Build(const std::string& extractFile, std::string& error);

    const engine::MapIndex& Index() const { return index_; }
    const std::vector<engine::MapTile>& Tiles() const { return tiles_; }
    const engine::StreetGraph& Graph() const { return graph_; }
    /// Triangles before they were cut into tiles.
    size_t TriangleCount() const { return triangleCount_; }
    /// Areas the extract has that could not be triangulated (each a warning: "area 12 (way 6): ...").
    const std::vector<std::string>& Warnings() const { return warnings_; }
    /// The map's files as content entries (key, bytes): the index, the graph, then the tiles.
    std::vector<std::pair<std::string, std::string>> Files() const;

    /// The road class of an OSM highway value; none for values that are not walked or driven on.
    static std::optional<engine::MapTile::Kind> KindOfHighway(const char* value);
    /// The full width of a road class's strip, metres.
    static double RoadWidth(engine::MapTile::Kind kind);
    /// The height a kind is laid at, metres above the ground.
    static double LayerHeight(engine::MapTile::Kind kind);
    /// A building's height, metres: its "height" tag, else 3 m per level of "building:levels", else
    /// two levels; at least 2.5 m.
    static double BuildingHeight(const char* height, const char* levels);

private:
    Options options_;
    engine::MapIndex index_;
    std::vector<engine::MapTile> tiles_;
    engine::StreetGraph graph_;
    size_t triangleCount_ = 0;
    std::vector<std::string> warnings_;
};

} // namespace mapbuild
