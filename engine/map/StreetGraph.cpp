/*
 * Turns a street graph into a flat byte string and back. Encode writes the magic, the nodes and
 * then the edges, and Decode reads the same fields in the same order, so a change to one needs the
 * matching change in the other. Decode checks what the edges refer to once the whole input is
 * read. FindNode relies on the nodes being in ascending order of id.
 */
#include "engine/map/StreetGraph.h"

#include "engine/map/MapByteReader.h"
#include "engine/map/MapByteWriter.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kMagic = "GMAPGRF1";

} // namespace

std::string StreetGraph::Encode() const {
    MapByteWriter out;
    out.Raw(kMagic);
    out.U32(static_cast<uint32_t>(nodes.size()));
    for (const Node& node : nodes) {
        out.I64(node.id);
        out.F64(node.lat);
        out.F64(node.lng);
    }
    out.U32(static_cast<uint32_t>(edges.size()));
    for (const Edge& edge : edges) {
        out.U32(edge.a);
        out.U32(edge.b);
        out.I64(edge.way);
        out.U8(static_cast<uint8_t>(edge.kind));
        out.F32(edge.length);
        out.String(edge.name);
        out.U32(static_cast<uint32_t>(edge.shape.size()));
        for (const Point& point : edge.shape) {
            out.F64(point.lat);
            out.F64(point.lng);
        }
    }
    return out.Take();
}

bool StreetGraph::Decode(std::string_view bytes, const std::string& file, std::string& error) {
    MapByteReader in(bytes, file, "street graph");
    if (!in.Begin(kMagic, error))
        return false;
    // Filled in place of the object itself, so a refused input leaves the current nodes and edges
    // as they were.
    StreetGraph graph;
    in.Section("its nodes");
    uint32_t count = 0;
    // 24 bytes is one node: an i64 and two f64. The count is tested before it sizes the vector.
    if (in.U32(count) && in.Fits(count, 24)) {
        graph.nodes.resize(count);
        for (Node& node : graph.nodes) {
            in.I64(node.id);
            in.F64(node.lat);
            in.F64(node.lng);
        }
    }
    in.Section("its edges");
    // 27 is the smallest edge, with an empty name and no shape points: 4 + 4 + 8 + 1 + 4 + 2 + 4
    // bytes.
    if (in.U32(count) && in.Fits(count, 27)) {
        graph.edges.resize(count);
        for (Edge& edge : graph.edges) {
            uint8_t kind = 0;
            uint32_t points = 0;
            in.U32(edge.a);
            in.U32(edge.b);
            in.I64(edge.way);
            in.U8(kind);
            edge.kind = static_cast<MapTile::Kind>(kind);
            in.F32(edge.length);
            in.String(edge.name);
            if (in.U32(points) && in.Fits(points, 16)) {
                edge.shape.resize(points);
                for (Point& point : edge.shape) {
                    in.F64(point.lat);
                    in.F64(point.lng);
                }
            }
            // Leaves the loop at the first edge that fails to read; Finish below then ends the
            // decoding with the error.
            if (in.Failed())
                break;
        }
    }
    if (!in.Finish(error))
        return false;
    for (size_t e = 0; e < graph.edges.size(); ++e) {
        const Edge& edge = graph.edges[e];
        const std::string name = "edge " + std::to_string(e) + " (\"" + edge.name + "\")";
        if (edge.a >= graph.nodes.size() || edge.b >= graph.nodes.size()) {
            error = in.Bad(name + " names a node past the " + std::to_string(graph.nodes.size()) + " nodes");
            return false;
        }
        if (!MapTile::IsRoad(edge.kind)) {
            error = in.Bad(name + " has the kind " + std::to_string(static_cast<int>(edge.kind)) +
                           ", which is not a road class");
            return false;
        }
        // Written as a negation so that NaN, for which every comparison is false, is refused as
        // well.
        if (!(edge.length >= 0)) {
            error = in.Bad(name + " has the length " + std::to_string(edge.length));
            return false;
        }
    }
    *this = std::move(graph);
    return true;
}

int StreetGraph::FindNode(int64_t id) const {
    // The search lands on the first id not below the wanted one, so equality is still tested:
    // among 3, 7 and 9, a search for 5 lands on 7 and gives -1.
    auto it = std::lower_bound(nodes.begin(), nodes.end(), id,
                               [](const Node& node, int64_t wanted) { return node.id < wanted; });
    return it != nodes.end() && it->id == id ? static_cast<int>(it - nodes.begin()) : -1;
}

} // namespace engine
