/*
 * Describes the AR world's fields to the type registry, checks loaded values and answers geometric
 * questions about the flat, axis-aligned surfaces. Rectangles travel as Vector4 with x and y
 * holding the lower x and z bounds, z and w the upper ones. Holes are stored as surface names and
 * looked up on each query, so Cast and OpenArea follow the current list but skip a name that is
 * not found. CheckFields reports such a name, along with duplicates and values out of range.
 */
#include "engine/ar/ARWorld.h"

#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

// Builds the path that starts an error message: Index("surfaces", 1) gives fields.surfaces[1].
std::string Index(const char* list, size_t i) {
    return std::string("fields.") + list + "[" + std::to_string(i) + "]";
}

} // namespace

// The strings are the keys used in content files, and CheckFields spells the same names in its
// messages, so a renamed field has to change in both places and in the content.
void ARWorld::Register(TypeRegistry& r) {
    r.Record<Pose>("ARWorld.Pose")
        .Field("pos", &Pose::pos)
        .Field("yaw", &Pose::yaw)
        .Field("pitch", &Pose::pitch);
    r.Record<Camera>("ARWorld.Camera").Field("start", &Camera::start);
    r.Enum<Surface::Kind>("ARWorld.SurfaceKind")
        .Value("horizontal", Surface::Kind::Horizontal)
        .Value("water", Surface::Kind::Water);
    r.Record<Surface>("ARWorld.Surface")
        .Field("name", &Surface::name)
        .Field("kind", &Surface::kind)
        .Field("y", &Surface::y)
        .Field("rect", &Surface::rect)
        .Field("holes", &Surface::holes)
        .Field("depth", &Surface::depth);
    r.Record<Anchor>("ARWorld.Anchor")
        .Field("name", &Anchor::name)
        .Field("lat", &Anchor::lat)
        .Field("lng", &Anchor::lng)
        .Field("pose", &Anchor::pose)
        .Field("trackRadiusM", &Anchor::trackRadiusM)
        .Field("viewConeDeg", &Anchor::viewConeDeg)
        .Field("maxRangeM", &Anchor::maxRangeM);
    r.Record<PlaneParameters>("ARWorld.PlaneParameters")
        .Field("initialMargin", &PlaneParameters::initialMargin)
        .Field("updateStep", &PlaneParameters::updateStep)
        .Field("maxRayM", &PlaneParameters::maxRayM);
    r.Record<MeshingParameters>("ARWorld.MeshingParameters")
        .Field("chunkCell", &MeshingParameters::chunkCell)
        .Field("maxRayM", &MeshingParameters::maxRayM);
    r.Record<Passthrough>("ARWorld.Passthrough")
        .Field("floor", &Passthrough::floor)
        .Field("table", &Passthrough::table)
        .Field("water", &Passthrough::water)
        .Field("sky", &Passthrough::sky)
        .Field("reed", &Passthrough::reed)
        .Field("stone", &Passthrough::stone);
    r.Asset<ARWorld>("ARWorld")
        .Field("camera", &ARWorld::camera)
        .Field("surfaces", &ARWorld::surfaces)
        .Field("anchors", &ARWorld::anchors)
        .Field("plane", &ARWorld::plane)
        .Field("meshing", &ARWorld::meshing)
        .Field("passthrough", &ARWorld::passthrough);
}

// Tests every surface and keeps the nearest hit, so the list order matters only for ties.
// Distances count lengths of the ray's direction, which are metres only when that direction has
// length 1.
std::optional<ARWorld::Hit> ARWorld::Cast(const Ray& ray, float maxDistance, bool horizontal,
                                          bool water) const {
    std::optional<Hit> best;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const Surface& s = surfaces[i];
        // The flags choose which kinds take part: a horizontal surface needs `horizontal`, a water
        // surface needs `water`.
        if (s.kind == Surface::Kind::Horizontal ? !horizontal : !water)
            continue;
        // Only seen from above: the camera never looks at a surface's underside.
        if (ray.direction.y >= 0 || ray.origin.y <= s.y)
            continue;
        // The test above leaves both differences negative, so t is positive and the division never
        // meets zero. From height 1.5 with direction y -0.5, a surface at height 0 gives t = -1.5
        // / -0.5 = 3.
        const float t = (s.y - ray.origin.y) / ray.direction.y;
        // On equal distances the surface listed first wins.
        if (t > maxDistance || (best && t >= best->distance))
            continue;
        const Vector3 p = ray.GetPoint(t);
        if (!s.Contains(p.x, p.z))
            continue;
        bool inHole = false;
        // A hole counts even when its own kind was not asked for: a horizontal-only cast over a
        // pond cut from the floor passes through instead of hitting the floor. Only the hole's
        // rectangle matters, not its height, and its edge belongs to the hole.
        for (const std::string& hole : s.holes)
            if (const int h = FindSurface(hole); h >= 0 && surfaces[h].Contains(p.x, p.z))
                inHole = true;
        if (!inHole)
            best = Hit{static_cast<int>(i), p, t};
    }
    return best;
}

std::vector<Vector4> ARWorld::Subtract(Vector4 a, Vector4 b) {
    // Rectangles that merely touch do not overlap, so `a` comes back whole.
    if (!(a.x < b.z && b.x < a.z && a.y < b.w && b.y < a.w))
        return {a};
    std::vector<Vector4> out;
    // The side strips take the full z range of `a`, and the other two only the x range shared with
    // `b`, so no corner is covered twice. Cutting [2.5, -0.5, 7.5, 6.5] from [-8, -8, 8, 8] gives
    // [-8, -8, 2.5, 8], [7.5, -8, 8, 8], [2.5, -8, 7.5, -0.5] and [2.5, 6.5, 7.5, 8]. When `b`
    // covers `a`, nothing is left.
    if (b.x > a.x)
        out.push_back({a.x, a.y, b.x, a.w});
    if (b.z < a.z)
        out.push_back({b.z, a.y, a.z, a.w});
    const float x0 = std::max(a.x, b.x), x1 = std::min(a.z, b.z);
    if (b.y > a.y)
        out.push_back({x0, a.y, x1, b.y});
    if (b.w < a.w)
        out.push_back({x0, b.w, x1, a.w});
    return out;
}

// Clips the surface to `within`, then cuts the holes one after another, each from the pieces the
// previous one left. An index outside the list throws, because of at().
std::vector<Vector4> ARWorld::OpenArea(size_t surface, Vector4 within) const {
    const Surface& s = surfaces.at(surface);
    std::vector<Vector4> parts{{std::max(s.rect.x, within.x), std::max(s.rect.y, within.y),
                                std::min(s.rect.z, within.z), std::min(s.rect.w, within.w)}};
    for (const std::string& hole : s.holes)
        if (const int h = FindSurface(hole); h >= 0) {
            std::vector<Vector4> cut;
            for (Vector4 part : parts)
                for (Vector4 piece : Subtract(part, surfaces[h].rect))
                    cut.push_back(piece);
            parts = std::move(cut);
        }
    // A `within` beside the surface makes an inverted rectangle: a surface ending at x 8 and a
    // window starting at 9 give 9 to 8. Cutting holes keeps it inverted, so this one filter at the
    // end is enough.
    std::erase_if(parts, [](Vector4 r) { return !(r.x < r.z && r.y < r.w); });
    return parts;
}

int ARWorld::FindSurface(std::string_view name) const {
    for (size_t i = 0; i < surfaces.size(); ++i)
        if (surfaces[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into `anchors` and is no longer valid once that vector reallocates.
const ARWorld::Anchor* ARWorld::FindAnchor(std::string_view name) const {
    for (const Anchor& a : anchors)
        if (a.name == name)
            return &a;
    return nullptr;
}

// Returns the first problem found, or an empty string when all checks pass. The range tests are
// written as a negated valid range so that NaN, which fails every comparison, is refused too.
std::string ARWorld::CheckFields() const {
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const Surface& s = surfaces[i];
        const std::string at = Index("surfaces", i);
        if (s.name.empty())
            return at + ".name: a surface needs a name";
        // FindSurface gives the first match, so the later of two equal names is reported: with
        // "Floor" at 0 and 2, index 2 finds 0.
        if (const int first = FindSurface(s.name); first != static_cast<int>(i))
            return at + ".name: " + Quoted(s.name) + " is already the name of surfaces[" +
                   std::to_string(first) + "]";
        if (!(s.rect.x < s.rect.z && s.rect.y < s.rect.w))
            return at + ".rect: [xmin, zmin, xmax, zmax] needs xmin < xmax and zmin < zmax";
        for (size_t h = 0; h < s.holes.size(); ++h) {
            const int hole = FindSurface(s.holes[h]);
            // The whole list is searched, so a hole may name a surface listed later. Naming itself
            // is refused, as it would cut away the entire surface.
            if (hole < 0 || hole == static_cast<int>(i))
                return at + ".holes[" + std::to_string(h) + "]: no other surface named " + Quoted(s.holes[h]);
        }
        if (s.kind == Surface::Kind::Water && !(s.depth > 0))
            return at + ".depth: water needs a depth above 0, not " + TextFormat::ToText(s.depth);
    }
    for (size_t i = 0; i < anchors.size(); ++i) {
        const Anchor& a = anchors[i];
        const std::string at = Index("anchors", i);
        if (a.name.empty())
            return at + ".name: an anchor needs a name";
        // Compares addresses, so `a` has to stay a reference into `anchors`; a copy would never
        // match.
        if (FindAnchor(a.name) != &a)
            return at + ".name: " + Quoted(a.name) + " is already the name of another anchor";
        if (!(std::abs(a.lat) <= 90))
            return at + ".lat: a latitude is from -90 to 90 degrees, not " + TextFormat::ToText(a.lat);
        if (!(std::abs(a.lng) <= 180))
            return at + ".lng: a longitude is from -180 to 180 degrees, not " + TextFormat::ToText(a.lng);
        if (!(a.trackRadiusM > 0))
            return at + ".trackRadiusM: a radius above 0 metres, not " + TextFormat::ToText(a.trackRadiusM);
        if (!(a.viewConeDeg > 0 && a.viewConeDeg <= 180))
            return at + ".viewConeDeg: an angle above 0 and at most 180 degrees, not " +
                   TextFormat::ToText(a.viewConeDeg);
        if (!(a.maxRangeM > 0))
            return at + ".maxRangeM: a range above 0 metres, not " + TextFormat::ToText(a.maxRangeM);
    }
    // Refuses infinity as well as NaN, zero and negative values.
    const auto positive = [](float v) { return v > 0 && std::isfinite(v); };
    if (!(plane.initialMargin > 0))
        return "fields.plane.initialMargin: a margin above 0 metres, not " +
               TextFormat::ToText(plane.initialMargin);
    if (!(plane.updateStep >= 0))
        return "fields.plane.updateStep: a step of 0 metres or more, not " +
               TextFormat::ToText(plane.updateStep);
    if (!positive(plane.maxRayM))
        return "fields.plane.maxRayM: a distance above 0 metres, not " + TextFormat::ToText(plane.maxRayM);
    if (!positive(meshing.chunkCell))
        return "fields.meshing.chunkCell: a cell above 0 metres, not " +
               TextFormat::ToText(meshing.chunkCell);
    if (!positive(meshing.maxRayM))
        return "fields.meshing.maxRayM: a distance above 0 metres, not " +
               TextFormat::ToText(meshing.maxRayM);
    if (!(camera.start.pitch >= -90 && camera.start.pitch <= 90))
        return "fields.camera.start.pitch: from -90 to 90 degrees, not " +
               TextFormat::ToText(camera.start.pitch);
    return {};
}

} // namespace engine
