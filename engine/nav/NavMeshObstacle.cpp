/*
 * Turns an obstacle's shape and pose into an upright world-space prism and reports when that prism
 * has changed. Volume computes it afresh at each call; Changed compares it with carved_, the last
 * recorded one, and overwrites carved_ only when it reports a change. NavMeshWorld uses Changed to
 * find the surfaces to mark, and Volume while a surface builds. Enabling joins the world's list;
 * disabling or destruction leaves it.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Positive when o, a, b turn counter-clockwise in x, z, negative when clockwise, zero when they
// lie on one line.
float CrossXZ(Vector3 o, Vector3 a, Vector3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

/// The convex outline of `points` on the ground plane (monotone chain), counter-clockwise in x, z.
std::vector<Vector3> HullXZ(std::vector<Vector3> points) {
    std::sort(points.begin(), points.end(),
              [](Vector3 a, Vector3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    std::vector<Vector3> hull(points.size() * 2);
    size_t k = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        // Zero counts as a wrong turn, so collinear and repeated points go too: an unrotated box's
        // eight corners fall on four places and leave four outline points.
        while (k >= 2 && CrossXZ(hull[k - 2], hull[k - 1], points[i]) <= 0)
            --k;
        hull[k++] = points[i];
    }
    // Needs at least one point, as size() - 1 would wrap; Volume passes 8 or 24. Starting t at k +
    // 1 keeps this second chain from popping the first.
    for (size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && CrossXZ(hull[k - 2], hull[k - 1], points[i - 1]) <= 0)
            --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

} // namespace

void NavMeshObstacle::Register(TypeRegistry& r) {
    r.Enum<Shape>("NavMeshObstacle.Shape").Value("Capsule", Shape::Capsule).Value("Box", Shape::Box);
    r.Component<NavMeshObstacle>("NavMeshObstacle")
        .Field("shape", &NavMeshObstacle::shape)
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height);
}

NavMeshObstacle::NavMeshObstacle() = default;

NavMeshObstacle::~NavMeshObstacle() {
    if (world_)
        world_->RemoveObstacle(*this);
}

NavMeshBuilder::CarveVolume NavMeshObstacle::Volume() const {
    std::vector<Vector3> local;
    if (shape == Shape::Box) {
        const Vector3 h = size * 0.5f;
        for (int i = 0; i < 8; ++i)
            local.push_back(center +
                            Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z));
    } else {
        constexpr int kSides = 12;
        for (int i = 0; i < kSides; ++i) {
            const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSides;
            for (float y : {-0.5f * height, 0.5f * height})
                local.push_back(center + Vector3(std::cos(a) * radius, y, std::sin(a) * radius));
        }
    }
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    NavMeshBuilder::CarveVolume volume;
    for (Vector3& p : local)
        p = toWorld.MultiplyPoint3x4(p);
    // A tilted shape is cut as the upright prism over its footprint, from its lowest to its
    // highest corner, which takes in more than the shape itself.
    volume.minY = local.front().y;
    volume.maxY = local.front().y;
    for (const Vector3& p : local) {
        volume.minY = std::min(volume.minY, p.y);
        volume.maxY = std::max(volume.maxY, p.y);
    }
    volume.outline = HullXZ(std::move(local));
    return volume;
}

// Measured against the recorded volume, not the last step's, so slow drift adds up: at 4 mm a
// step, the third step (12 mm) reports.
bool NavMeshObstacle::Changed(Vector3& min, Vector3& max) {
    NavMeshBuilder::CarveVolume now = Volume();
    // A differing corner count settles it here, and keeps the loop below within both outlines.
    bool changed = now.outline.size() != carved_.outline.size() ||
                   std::abs(now.minY - carved_.minY) > 0.01f || std::abs(now.maxY - carved_.maxY) > 0.01f;
    for (size_t i = 0; !changed && i < now.outline.size(); ++i)
        changed = Vector3::Distance(now.outline[i], carved_.outline[i]) > 0.01f;
    if (!changed)
        return false;
    min = max = Vector3(now.outline.empty() ? 0 : now.outline.front().x, now.minY,
                        now.outline.empty() ? 0 : now.outline.front().z);
    for (const NavMeshBuilder::CarveVolume* v : {&now, &carved_})
        for (const Vector3& p : v->outline) {
            min = Vector3::Min(min, Vector3(p.x, v->minY, p.z));
            max = Vector3::Max(max, Vector3(p.x, v->maxY, p.z));
        }
    carved_ = std::move(now);
    return true;
}

void NavMeshObstacle::OnEnable() {
    world_ = &Engine::Current().Service<NavMeshWorld>();
    world_->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (world_)
        world_->RemoveObstacle(*this);
    world_ = nullptr;
}

} // namespace engine
