#pragma once
// The street graph of a map: the places where streets and paths meet or end (nodes) and the pieces of
// street between them (edges), with their names and lengths: what a walking route is found on.
// An edge runs along its street's shape; `shape` holds the points between its two nodes.
//
// File format (little-endian, no padding):
//   magic        8 bytes "GMAPGRF1"
//   nodes        u32 count, then per node i64 id (the extract's node id), f64 lat, f64 lng (degrees)
//   edges        u32 count, then per edge u32 a, u32 b (node indices), i64 way (the extract's way id),
//                u8 kind (a road class of MapTile::Kind), f32 length (metres, along the shape),
//                u16 name length and the name's UTF-8 bytes ("" for a street without a name),
//                u32 shape point count, then per point f64 lat, f64 lng
// Nothing follows the last edge. Decode refuses a file cut short or with bytes left over, an edge
// whose node is not in the graph, a kind that is not a road class, and a length below 0.

#include "engine/map/MapTile.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class StreetGraph {
public:
    struct Node {
        int64_t id = 0;
        double lat = 0;
        double lng = 0;
    };
    struct Point {
        double lat = 0;
        double lng = 0;
    };
    struct Edge {
        uint32_t a = 0;
        uint32_t b = 0;
        int64_t way = 0;
        MapTile::Kind kind = MapTile::Kind::Residential;
        /// Metres along the shape, from a to b.
        float length = 0;
        std::string name;
        /// The points between a and b, in that order.
        std::vector<Point> shape;
    };

    /// Sorted by id.
    std::vector<Node> nodes;
    /// In the order of the extract's ways, each way's edges from its first node on.
    std::vector<Edge> edges;

    std::string Encode() const;
    /// Reads a graph file; false with `error` set (naming `file`) when the bytes are not a valid graph.
    bool Decode(std::string_view bytes, const std::string& file, std::string& error);
    /// The index of the node with the extract's id `id`; -1 when there is none.
    int FindNode(int64_t id) const;
};

} // namespace engine
