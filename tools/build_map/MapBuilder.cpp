/*
 * Turns an OpenStreetMap XML extract into map tiles, a street graph and an index that names them.
 * Build reads the file twice, first for relations and then for everything, while WayCollector
 * gathers highways and AreaCollector gathers the assembled areas. It then finds junctions by node
 * id, splits each highway into graph edges there, and lets Mesher send triangles to a TileCutter.
 * Mesher also tracks the extent, which decides the range of tiles to cut. Files encodes what Build
 * left in the members, so it belongs after a successful Build.
 */
#include "tools/build_map/MapBuilder.h"

#include "engine/map/MapProjection.h"
#include "tools/build_map/PolygonTriangulator.h"
#include "tools/build_map/TileCutter.h"

#include <osmium/area/assembler.hpp>
#include <osmium/area/multipolygon_manager.hpp>
#include <osmium/handler.hpp>
#include <osmium/handler/node_locations_for_ways.hpp>
#include <osmium/index/map/flex_mem.hpp>
#include <osmium/io/xml_input.hpp>
#include <osmium/relations/manager_util.hpp>
#include <osmium/tags/tags_filter.hpp>
#include <osmium/visitor.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <numbers>
#include <set>

namespace mapbuild {
namespace {

using engine::MapProjection;
using engine::MapTile;
using engine::StreetGraph;
using Kind = MapTile::Kind;

// Streets are joined by comparing `id`, not position: two nodes at the same place with different
// ids do not connect.
struct WayNode {
    int64_t id = 0;
    double lat = 0;
    double lng = 0;
};

// WayCollector keeps two rules that later code depends on: at least two nodes, and no node
// directly followed by itself.
struct Highway {
    int64_t id = 0;
    Kind kind = Kind::Residential;
    std::string name;
    std::vector<WayNode> nodes;
};

// One area can have several separate polygons, as a multipolygon relation with two outlines does;
// each is triangulated on its own.
struct AreaShape {
    int64_t areaId = 0;
    std::string source; // "way 12" or "relation 3"
    Kind kind = Kind::Park;
    double height = 0;                                       // buildings only
    std::vector<std::vector<std::vector<WayNode>>> polygons; // outline, then holes
};

// A null `value`, which is what a tag list gives for an absent key, matches nothing, so callers
// can pass lookups straight in.
bool Is(const char* value, std::initializer_list<const char*> any) {
    if (!value)
        return false;
    for (const char* candidate : any)
        if (std::strcmp(value, candidate) == 0)
            return true;
    return false;
}

// The first match wins, so the order is a priority: building=yes with leisure=park gives a
// Building. With building=no the other tags still decide.
std::optional<Kind> KindOfArea(const osmium::TagList& tags) {
    const char* building = tags["building"];
    if (building && std::strcmp(building, "no") != 0)
        return Kind::Building;
    if (Is(tags["natural"], {"water"}) || Is(tags["landuse"], {"reservoir", "basin"}) ||
        Is(tags["waterway"], {"riverbank"}))
        return Kind::Water;
    if (Is(tags["landuse"], {"cemetery"}) || Is(tags["amenity"], {"grave_yard"}))
        return Kind::Cemetery;
    if (Is(tags["leisure"], {"park", "garden"}) ||
        Is(tags["landuse"], {"grass", "village_green", "recreation_ground", "meadow"}))
        return Kind::Park;
    return std::nullopt;
}

// Matches by key alone and so lets through more than is drawn: landuse=forest passes here and is
// dropped by KindOfArea. A key newly read in KindOfArea must be added here too, or areas tagged
// only with it are never assembled.
osmium::TagsFilter AreaFilter() {
    osmium::TagsFilter filter{false};
    for (const char* key : {"building", "natural", "landuse", "waterway", "leisure", "amenity"})
        filter.add_rule(true, osmium::TagMatcher{key});
    return filter;
}

class WayCollector : public osmium::handler::Handler {
public:
    std::vector<Highway> highways;
    std::string error;

    // The handler reports failure through `error`. Once it is set, later ways are ignored, so the
    // first problem is the one Build returns.
    void way(const osmium::Way& way) {
        const char* value = way.tags()["highway"];
        const std::optional<Kind> kind = value ? MapBuilder::KindOfHighway(value) : std::nullopt;
        if (!kind || way.tags().has_tag("area", "yes") || !error.empty())
            return;
        Highway highway;
        highway.id = way.id();
        highway.kind = *kind;
        if (const char* name = way.tags()["name"])
            highway.name = name;
        for (const osmium::NodeRef& ref : way.nodes()) {
            // Build tells the location handler to ignore unknown nodes, which leaves their
            // locations invalid. They are caught here, for highways only; a street with a gap
            // would give a wrong graph.
            if (!ref.location().valid()) {
                error = "way " + std::to_string(way.id()) + " names node " + std::to_string(ref.ref()) +
                        ", which the extract does not hold";
                return;
            }
            // A repeated node would make a segment of length zero, and Mesher::Strip divides by
            // the segment length.
            if (!highway.nodes.empty() && highway.nodes.back().id == ref.ref())
                continue;
            highway.nodes.push_back({ref.ref(), ref.location().lat(), ref.location().lon()});
        }
        // One remaining node makes no segment, and Strip and the edge loop in Build both need at
        // least one.
        if (highway.nodes.size() >= 2)
            highways.push_back(std::move(highway));
    }
};

class AreaCollector : public osmium::handler::Handler {
public:
    std::vector<AreaShape> areas;

    void area(const osmium::Area& area) {
        const std::optional<Kind> kind = KindOfArea(area.tags());
        if (!kind)
            return;
        AreaShape shape;
        // Osmium derives area ids so that ways and relations cannot clash: way 12 becomes 24 and
        // relation 3 becomes 7. `source` keeps the original id for messages.
        shape.areaId = area.id();
        shape.source = (area.from_way() ? "way " : "relation ") + std::to_string(area.orig_id());
        shape.kind = *kind;
        if (*kind == Kind::Building)
            shape.height = MapBuilder::BuildingHeight(area.tags()["height"], area.tags()["building:levels"]);
        for (const osmium::OuterRing& outer : area.outer_rings()) {
            // The outline must stay at index 0, since Mesher::Area takes every later ring for a
            // hole.
            std::vector<std::vector<WayNode>> polygon{Ring(outer)};
            for (const osmium::InnerRing& inner : area.inner_rings(outer))
                polygon.push_back(Ring(inner));
            shape.polygons.push_back(std::move(polygon));
        }
        areas.push_back(std::move(shape));
    }

private:
    template <typename R>
    static std::vector<WayNode> Ring(const R& ring) {
        // Osmium's rings are closed, so the first node comes again at the end; Mesher::Area drops
        // that copy before it builds walls.
        std::vector<WayNode> points;
        for (const osmium::NodeRef& ref : ring)
            points.push_back({ref.ref(), ref.location().lat(), ref.location().lon()});
        return points;
    }
};

// Turns the map's content into triangles, in metres around the centre.
class Mesher {
public:
    // Both arguments are kept as references and must outlive the mesher.
    Mesher(const MapProjection& projection, TileCutter& cutter) : projection_(projection), cutter_(cutter) {}

    Point2 Metres(const WayNode& node) const { return {projection_.X(node.lng), projection_.Z(node.lat)}; }

    // The limits start at opposite infinities, so the first point sets all four: x = 10 with
    // margin 3 gives 7 to 13.
    void Extend(Point2 p, double margin) {
        minX_ = std::min(minX_, p.x - margin);
        maxX_ = std::max(maxX_, p.x + margin);
        minZ_ = std::min(minZ_, p.z - margin);
        maxZ_ = std::max(maxZ_, p.z + margin);
    }

    void Flat(Kind kind, Point2 a, Point2 b, Point2 c, double y) {
        // The normal points straight up whichever way round the three points run.
        cutter_.Add(kind, {a.x, y, a.z}, {b.x, y, b.z}, {c.x, y, c.z}, {0, 1, 0});
    }

    // A strip along the way's points, with joints where `joints` says a junction is.
    void Strip(const Highway& way, const std::set<int64_t>& junctions) {
        const double half = MapBuilder::RoadWidth(way.kind) / 2, y = MapBuilder::LayerHeight(way.kind);
        std::vector<Point2> points;
        for (const WayNode& node : way.nodes)
            points.push_back(Metres(node));
        // The margin of half a width brings the sides of the road into the extent, not just its
        // centre line.
        for (const Point2& p : points)
            Extend(p, half);
        const size_t n = points.size();
        auto normal = [&](size_t segment) { // the unit left normal of segment i -> i + 1
            const double dx = points[segment + 1].x - points[segment].x,
                         dz = points[segment + 1].z - points[segment].z;
            const double length = std::hypot(dx, dz);
            // With x to the right and z upwards, a segment along (1, 0) gets the normal (0, 1),
            // its left. The right side is the same offset subtracted.
            return Point2{-dz / length, dx / length};
        };
        // Offsets to the left side at the start and the end of each segment: shared (mitred) at a gentle
        // bend, the segment's own at a sharp one, which then gets a round joint.
        std::vector<Point2> startOffset(n - 1), endOffset(n - 1);
        std::vector<bool> joint(n, false);
        for (size_t s = 0; s + 1 < n; ++s) {
            const Point2 left = normal(s);
            startOffset[s] = {left.x * half, left.z * half};
            endOffset[s] = startOffset[s];
        }
        // The end points have no neighbouring segment to share an offset with, so only inner
        // points are looked at.
        for (size_t i = 1; i + 1 < n; ++i) {
            const Point2 a = normal(i - 1), b = normal(i);
            const double mx = a.x + b.x, mz = a.z + b.z, m = std::hypot(mx, mz);
            // This is the cosine of half the bend angle. When the way turns straight back the two
            // normals cancel, m is near 0, and the cosine is set to 0 to avoid the division and
            // force a round joint.
            const double cosine = m > 1e-9 ? (mx * a.x + mz * a.z) / m : 0;
            if (cosine > 0.7) {
                // Dividing by the cosine keeps both edges `half` away from the centre line. A
                // right angle has cosine 0.707 and is still mitred: with half = 3 the corner lies
                // 4.24 from the point. Sharper bends would grow long spikes.
                const Point2 miter{mx / m * half / cosine, mz / m * half / cosine};
                endOffset[i - 1] = miter;
                startOffset[i] = miter;
            } else {
                joint[i] = true;
            }
        }
        // The loop above never visits the seam of a closed way, so it gets a disc. One at index 0
        // is enough, as the last point is the same node.
        const bool closed = way.nodes.front().id == way.nodes.back().id;
        for (size_t i = 0; i < n; ++i)
            if (junctions.count(way.nodes[i].id) || (closed && i == 0))
                joint[i] = true;
        // Each segment is a quad of two triangles that share the diagonal from pl to qr. At a
        // mitred bend its end corners equal the next segment's start corners, so no gap shows.
        for (size_t s = 0; s + 1 < n; ++s) {
            const Point2 p = points[s], q = points[s + 1];
            const Point2 pl{p.x + startOffset[s].x, p.z + startOffset[s].z};
            const Point2 pr{p.x - startOffset[s].x, p.z - startOffset[s].z};
            const Point2 ql{q.x + endOffset[s].x, q.z + endOffset[s].z};
            const Point2 qr{q.x - endOffset[s].x, q.z - endOffset[s].z};
            Flat(way.kind, pl, pr, qr, y);
            Flat(way.kind, pl, qr, ql, y);
        }
        for (size_t i = 0; i < n; ++i)
            if (joint[i])
                Disc(way.kind, points[i], half, y);
    }

    // A fan of 16 triangles, 22.5 degrees each. With the road's half width as radius it fills the
    // wedge left open between strips that meet at an angle.
    void Disc(Kind kind, Point2 centre, double radius, double y) {
        constexpr int kSides = 16;
        for (int k = 0; k < kSides; ++k) {
            const double a0 = 2 * std::numbers::pi * k / kSides, a1 = 2 * std::numbers::pi * (k + 1) / kSides;
            Flat(kind, centre, {centre.x + radius * std::cos(a0), centre.z + radius * std::sin(a0)},
                 {centre.x + radius * std::cos(a1), centre.z + radius * std::sin(a1)}, y);
        }
    }

    // Triangulates one polygon (outline and holes); for a building also its walls.
    bool Area(const AreaShape& area, const std::vector<std::vector<WayNode>>& polygon, std::string& error) {
        std::vector<std::vector<Point2>> rings;
        for (const std::vector<WayNode>& ring : polygon) {
            rings.emplace_back();
            for (const WayNode& node : ring)
                rings.back().push_back(Metres(node));
        }
        std::vector<Point2> points;
        std::vector<uint32_t> triangles;
        // Failure returns before anything reaches the extent or the cutter, so a bad polygon
        // leaves no partial triangles behind.
        if (!PolygonTriangulator::Triangulate(rings, points, triangles)) {
            error = "area " + std::to_string(area.areaId) + " (" + area.source +
                    "): its rings cannot be triangulated (do they cross?)";
            return false;
        }
        for (const Point2& p : points)
            Extend(p, 0);
        // A building's flat surface is its roof, at full height; other areas lie at the height of
        // their layer.
        const double y = area.kind == Kind::Building ? area.height : MapBuilder::LayerHeight(area.kind);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3)
            Flat(area.kind, points[triangles[t]], points[triangles[t + 1]], points[triangles[t + 2]], y);
        if (area.kind != Kind::Building)
            return true;
        for (size_t r = 0; r < rings.size(); ++r) {
            std::vector<Point2> ring = rings[r];
            // Comparing positions removes the closing copy of the first point. The loop below
            // closes the ring itself with the modulo.
            while (ring.size() > 1 && ring.front().x == ring.back().x && ring.front().z == ring.back().z)
                ring.pop_back();
            // The outline counter-clockwise and holes clockwise, so that the right of every edge is outside.
            const bool ccw = PolygonTriangulator::TwiceSignedArea(ring) > 0;
            if (ccw != (r == 0))
                std::reverse(ring.begin(), ring.end());
            for (size_t i = 0; i < ring.size(); ++i) {
                const Point2 a = ring[i], b = ring[(i + 1) % ring.size()];
                const double dx = b.x - a.x, dz = b.z - a.z, length = std::hypot(dx, dz);
                // Nearly coincident points have no usable direction, and dividing by their
                // distance would spoil the normal.
                if (length < 1e-6)
                    continue;
                // The right-hand normal of the edge: from (0, 0) to (10, 0) it is (0, 0, -1), away
                // from an interior at positive z.
                const Point3 out{dz / length, 0, -dx / length};
                const Point3 a0{a.x, 0, a.z}, b0{b.x, 0, b.z}, a1{a.x, y, a.z}, b1{b.x, y, b.z};
                // Two triangles make the wall from the ground at 0 up to the roof at y.
                cutter_.Add(Kind::Building, a0, b0, b1, out);
                cutter_.Add(Kind::Building, a0, b1, a1, out);
            }
        }
        return true;
    }

    // Holds until the first Extend, because the minimum starts above the maximum.
    bool Empty() const { return minX_ > maxX_; }
    /// The extent of everything meshed so far, metres.
    double MinX() const { return minX_; }
    double MaxX() const { return maxX_; }
    double MinZ() const { return minZ_; }
    double MaxZ() const { return maxZ_; }

private:
    double minX_ = INFINITY, maxX_ = -INFINITY, minZ_ = INFINITY, maxZ_ = -INFINITY;
    const MapProjection& projection_;
    TileCutter& cutter_;
};

// Prefix "map", column -1 and row 2 give "map/tiles/-1_2".
std::string TileKey(const std::string& prefix, int column, int row) {
    return prefix + "/tiles/" + std::to_string(column) + "_" + std::to_string(row);
}

} // namespace

// Values are compared whole, and one that is not listed, such as "construction", gives nullopt,
// which makes WayCollector drop the way.
std::optional<Kind> MapBuilder::KindOfHighway(const char* value) {
    if (Is(value, {"motorway", "motorway_link", "trunk", "trunk_link", "primary", "primary_link"}))
        return Kind::Primary;
    if (Is(value, {"secondary", "secondary_link"}))
        return Kind::Secondary;
    if (Is(value, {"tertiary", "tertiary_link"}))
        return Kind::Tertiary;
    if (Is(value, {"residential", "unclassified", "living_street", "road"}))
        return Kind::Residential;
    if (Is(value, {"service"}))
        return Kind::Service;
    if (Is(value, {"pedestrian", "footway", "steps"}))
        return Kind::Footway;
    if (Is(value, {"path", "cycleway", "bridleway", "track"}))
        return Kind::Path;
    return std::nullopt;
}

// Full width in metres; Strip uses half of it to each side. The 0 is for kinds that are not
// highways and never reach Strip.
double MapBuilder::RoadWidth(Kind kind) {
    switch (kind) {
    case Kind::Primary:
        return 10;
    case Kind::Secondary:
        return 8;
    case Kind::Tertiary:
        return 7;
    case Kind::Residential:
        return 6;
    case Kind::Service:
        return 4;
    case Kind::Footway:
        return 2.5;
    case Kind::Path:
        return 1.5;
    default:
        return 0;
    }
}

// The order of the enumerators decides what covers what: a kind with value 4 lies at 0.2 m, above
// one with value 3 at 0.15 m. Reordering Kind changes the picture.
double MapBuilder::LayerHeight(Kind kind) {
    // 5 cm apart: far more than the depth buffer resolves at the map camera's distances.
    return kind == Kind::Building ? 0 : 0.05 * static_cast<int>(kind);
}

// The height tag wins, then the levels at 3 m each, then two levels. Levels "4" gives 12 m, no
// tags give 6 m, and height "1" is raised to 2.5 m.
double MapBuilder::BuildingHeight(const char* height, const char* levels) {
    auto number = [](const char* text) {
        if (!text)
            return 0.0;
        char* end = nullptr;
        // strtod stops at the first character that is not part of a number, so "12.5 m" reads as
        // 12.5. Text without a number, "inf", "nan", zero and negative values all count as not
        // given.
        const double value = std::strtod(text, &end);
        return end != text && std::isfinite(value) && value > 0 ? value : 0.0;
    };
    double metres = number(height);
    if (metres == 0)
        metres = 3.0 * (number(levels) > 0 ? number(levels) : 2.0);
    return std::max(metres, 2.5);
}

bool MapBuilder::Build(const std::string& extractFile, std::string& error) {
    const MapProjection projection(options_.centreLat, options_.centreLng);
    WayCollector ways;
    AreaCollector areas;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(extractFile, ec)) {
        error = extractFile + ": no such file";
        return false;
    }
    try {
        // Naming the format makes the reader treat the input as OSM XML whatever the file's suffix
        // is.
        const osmium::io::File input(extractFile, "osm");
        osmium::area::Assembler::config_type config;
        // An area whose rings cannot be assembled is left out instead of arriving without any
        // rings.
        config.create_empty_areas = false;
        osmium::area::MultipolygonManager<osmium::area::Assembler> multipolygons{config, AreaFilter()};
        // The first pass tells the manager which ways belong to multipolygon relations, so that it
        // can keep them during the second pass.
        osmium::relations::read_relations(input, multipolygons);

        osmium::index::map::FlexMem<osmium::unsigned_object_id_type, osmium::Location> locations;
        osmium::handler::NodeLocationsForWays<decltype(locations)> locationHandler{locations};
        // Without this an unknown node would throw and end the build, even when it belongs to a
        // way that is not drawn.
        locationHandler.ignore_errors();
        osmium::io::Reader reader(input, osmium::osm_entity_bits::node | osmium::osm_entity_bits::way |
                                             osmium::osm_entity_bits::relation);
        // The location handler must come first: it writes the coordinates into each way, and both
        // WayCollector and the area assembly read them there. It can do so only for nodes already
        // seen, so the extract has to list nodes before ways.
        osmium::apply(
            reader, locationHandler, ways,
            multipolygons.handler([&](osmium::memory::Buffer&& buffer) { osmium::apply(buffer, areas); }));
        // Closing explicitly lets a late read error reach the catch below; the reader's destructor
        // would swallow it.
        reader.close();
    } catch (const std::exception& e) {
        error = extractFile + ": " + e.what();
        return false;
    }
    if (!ways.error.empty()) {
        error = extractFile + ": " + ways.error;
        return false;
    }
    // Areas arrive in the order in which they are completed. Sorting by id makes the drawing order
    // and the warnings follow the ids instead.
    std::stable_sort(areas.areas.begin(), areas.areas.end(),
                     [](const AreaShape& a, const AreaShape& b) { return a.areaId < b.areaId; });

    // The street graph: a node where highways meet (a node used twice, or by two ways) or end.
    std::map<int64_t, int> uses;
    std::set<int64_t> ends;
    for (const Highway& way : ways.highways) {
        const bool closed = way.nodes.front().id == way.nodes.back().id;
        // The last node of a closed way is its first and is not counted again, so a lone ring A B
        // C A has no junction. In A B C B D the node B counts twice and becomes one.
        for (size_t i = 0; i + (closed ? 1 : 0) < way.nodes.size(); ++i)
            ++uses[way.nodes[i].id];
        // Ends go into the graph even when nothing else meets there, but they are not junctions
        // and so get no round joint from Strip.
        ends.insert(way.nodes.front().id);
        ends.insert(way.nodes.back().id);
    }
    std::set<int64_t> junctions;
    for (const auto& [id, count] : uses)
        if (count > 1)
            junctions.insert(id);
    // Ordered by node id, so the indices handed out below are dense and do not depend on the order
    // of the ways.
    std::map<int64_t, WayNode> graphNodes;
    for (const Highway& way : ways.highways)
        for (const WayNode& node : way.nodes)
            if (junctions.count(node.id) || ends.count(node.id))
                graphNodes.emplace(node.id, node);
    graph_ = StreetGraph();
    std::map<int64_t, uint32_t> nodeIndex;
    for (const auto& [id, node] : graphNodes) {
        nodeIndex.emplace(id, static_cast<uint32_t>(graph_.nodes.size()));
        graph_.nodes.push_back({id, node.lat, node.lng});
    }

    TileCutter cutter(options_.tileSize);
    Mesher mesher(projection, cutter);
    for (const Highway& way : ways.highways) {
        // `from` is the graph node where the current piece began. A way's first and last nodes are
        // in `ends`, so index 0 is a valid start and the last piece is always closed off.
        size_t from = 0;
        for (size_t i = 1; i < way.nodes.size(); ++i) {
            if (!graphNodes.count(way.nodes[i].id))
                continue;
            StreetGraph::Edge edge;
            // For a ring that meets no other street `a` and `b` are the same node, and the edge is
            // a loop.
            edge.a = nodeIndex.at(way.nodes[from].id);
            edge.b = nodeIndex.at(way.nodes[i].id);
            edge.way = way.id;
            edge.kind = way.kind;
            edge.name = way.name;
            double length = 0;
            for (size_t k = from; k < i; ++k)
                length += MapProjection::Distance(way.nodes[k].lat, way.nodes[k].lng, way.nodes[k + 1].lat,
                                                  way.nodes[k + 1].lng);
            // Only the points between the two graph nodes go into the shape: A x y B stores x and
            // y, while the length covers all three legs.
            for (size_t k = from + 1; k < i; ++k)
                edge.shape.push_back({way.nodes[k].lat, way.nodes[k].lng});
            edge.length = static_cast<float>(length);

            // The name at the middle of the piece, along the street there.
            if (!way.name.empty() && way.kind >= Kind::Residential && length >= 60) {
                // Walks half the length along the piece: legs of 30 and 50 m give 40, the first
                // leg uses up 30, and the label sits at t = 10 / 50 = 0.2 of the second.
                double along = length / 2;
                for (size_t k = from; k < i; ++k) {
                    const Point2 p = mesher.Metres(way.nodes[k]), q = mesher.Metres(way.nodes[k + 1]);
                    const double piece = std::hypot(q.x - p.x, q.z - p.z);
                    // The total comes from Distance and the legs from projected metres, so the two
                    // can differ slightly. The last leg is therefore always accepted, and t is
                    // capped at 1.
                    if (along > piece && k + 1 < i) {
                        along -= piece;
                        continue;
                    }
                    const double t = piece > 0 ? std::min(along / piece, 1.0) : 0;
                    double dx = piece > 0 ? (q.x - p.x) / piece : 1, dz = piece > 0 ? (q.z - p.z) / piece : 0;
                    // Turns the direction so that it never points towards negative x, or towards
                    // negative z on a vertical street: (-0.6, 0.8) becomes (0.6, -0.8). The way's
                    // drawing direction then has no effect on the label.
                    if (dx < -1e-9 || (std::abs(dx) <= 1e-9 && dz < 0)) {
                        dx = -dx;
                        dz = -dz;
                    }
                    MapTile::Label label;
                    label.kind = way.kind;
                    label.x = static_cast<float>(p.x + (q.x - p.x) * t);
                    label.z = static_cast<float>(p.z + (q.z - p.z) * t);
                    label.directionX = static_cast<float>(dx);
                    label.directionZ = static_cast<float>(dz);
                    label.name = way.name;
                    cutter.AddLabel(std::move(label));
                    break;
                }
            }
            graph_.edges.push_back(std::move(edge));
            from = i;
        }
        // The way is meshed whole, not edge by edge, so gentle bends stay mitred across graph
        // nodes.
        mesher.Strip(way, junctions);
    }

    warnings_.clear();
    for (const AreaShape& area : areas.areas)
        for (const auto& polygon : area.polygons) {
            // A polygon that cannot be triangulated costs only a warning; the area's other
            // polygons and the build go on.
            std::string problem;
            if (!mesher.Area(area, polygon, problem))
                warnings_.push_back(problem);
        }
    if (mesher.Empty()) {
        error = extractFile + ": the extract has no streets and no areas to draw";
        return false;
    }
    triangleCount_ = cutter.TriangleCount();

    // The extent is turned into tile columns and rows only now, since every strip and area may
    // have widened it.
    const int c0 = cutter.TileOf(mesher.MinX()), c1 = cutter.TileOf(mesher.MaxX());
    const int r0 = cutter.TileOf(mesher.MinZ()), r1 = cutter.TileOf(mesher.MaxZ());
    tiles_ = cutter.Cut(c0, r0, c1, r1);
    index_ = engine::MapIndex();
    index_.centreLat = options_.centreLat;
    index_.centreLng = options_.centreLng;
    index_.tileSize = static_cast<float>(options_.tileSize);
    index_.graphKey = options_.keyPrefix + "/graph";
    // Entries are added in the order of tiles_; Files pairs the two lists by position.
    for (const MapTile& tile : tiles_)
        index_.tiles.push_back({tile.column, tile.row, TileKey(options_.keyPrefix, tile.column, tile.row)});
    return true;
}

// Returns pairs of key and encoded content and writes nothing itself. The keys are the ones the
// index refers to, so a reader can start from the index and find the rest.
std::vector<std::pair<std::string, std::string>> MapBuilder::Files() const {
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back(options_.keyPrefix + "/index", index_.Encode());
    files.emplace_back(index_.graphKey, graph_.Encode());
    for (size_t t = 0; t < tiles_.size(); ++t)
        files.emplace_back(index_.tiles[t].key, tiles_[t].Encode());
    return files;
}

} // namespace mapbuild
