/*
 * Turns hits of the camera's centre ray into planes that grow with what has been looked at. Update
 * keeps one found_ entry per world surface: the first hit creates the plane object, later hits
 * widen its rectangle, and changes are gathered and raised as one event at the end. Each entry
 * also holds the rectangle last reported, which can lag behind the plane's real one. TrackablesOf
 * is shared with the mesh manager, so planes and mesh chunks can hang under the same parent.
 */
#include "engine/ar/ARPlaneManager.h"

#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Intersection of two [xmin, zmin, xmax, zmax] rectangles: {-1, -1, 1, 1} clamped to {0, 0, 5, 5}
// gives {0, 0, 1, 1}. Rectangles that don't overlap give a minimum above the maximum.
Vector4 Clamp(Vector4 r, Vector4 to) {
    return {std::max(r.x, to.x), std::max(r.y, to.y), std::min(r.z, to.z), std::min(r.w, to.w)};
}

// The furthest any one side has moved outwards: from {0, 0, 1, 1} to {-0.2, 0, 1.1, 1} it is 0.2,
// not the sum of both sides.
float Growth(Vector4 now, Vector4 before) {
    return std::max({before.x - now.x, before.y - now.y, now.z - before.z, now.w - before.w});
}

} // namespace

void ARPlaneManager::Register(TypeRegistry& r) {
    r.Enum<DetectionMode>("ARPlaneManager.DetectionMode")
        .Value("None", DetectionMode::None)
        .Value("Horizontal", DetectionMode::Horizontal)
        .Value("Vertical", DetectionMode::Vertical);
    r.Component<ARPlaneManager>("ARPlaneManager")
        .Field("requestedDetectionMode", &ARPlaneManager::requestedDetectionMode)
        .Method("SetTrackablesActive", &ARPlaneManager::SetTrackablesActive);
}

Transform& ARPlaneManager::TrackablesOf(GameObject& origin) {
    if (Transform* found = origin.transform().Find("Trackables"))
        return *found;
    GameObject* made = Engine::Current().CreateGameObject("Trackables");
    made->transform().SetParent(&origin.transform(), false);
    return made->transform();
}

std::vector<ARPlane*> ARPlaneManager::trackables() const {
    std::vector<ARPlane*> out;
    for (const Found& f : found_)
        if (ARPlane* plane = f.plane.Get())
            out.push_back(plane);
    return out;
}

// Children without an ARPlane, such as mesh chunks, are left as they are.
void ARPlaneManager::SetTrackablesActive(bool active) {
    for (Transform* child : TrackablesOf(gameObject()).children())
        if (child->gameObject().GetComponent<ARPlane>())
            child->gameObject().SetActive(active);
}

void ARPlaneManager::RemoveAllPlanes() {
    PlanesChanged changes;
    for (Found& f : found_)
        if (ARPlane* plane = f.plane.Get())
            changes.removed.push_back(plane);
    // Emptied before the event, so trackables() no longer lists these planes while handlers run;
    // the objects are destroyed only afterwards, which keeps the pointers in the event usable.
    found_.clear();
    if (!changes.removed.empty())
        planesChanged.Invoke(changes);
    for (ARPlane* plane : changes.removed)
        Engine::Destroy(&plane->gameObject());
}

void ARPlaneManager::Update() {
    PlanesChanged changes;
    // A plane whose object was destroyed by someone else is forgotten (it can no longer be reported).
    std::erase_if(found_, [](const Found& f) { return !f.plane; });

    const ARDevice& device = Engine::Current().Service<ARDevice>();
    const ARWorld* world = device.world();
    if (world && requestedDetectionMode == DetectionMode::Horizontal) {
        if (const auto hit = world->Cast(device.CenterRay(), world->plane.maxRayM, true, false)) {
            const ARWorld::Surface& surface = world->surfaces[hit->surface];
            const float m = world->plane.initialMargin;
            // A square of side 2m about the hit: with a margin of 0.5, a hit at x 2, z 3 gives
            // {1.5, 2.5, 2.5, 3.5}.
            const Vector4 around{hit->point.x - m, hit->point.z - m, hit->point.x + m, hit->point.z + m};
            auto it = std::find_if(found_.begin(), found_.end(),
                                   [&](const Found& f) { return f.surface == hit->surface; });
            if (it == found_.end()) {
                GameObject* made = Engine::Current().CreateGameObject("ARPlane_" + surface.name);
                made->transform().SetParent(&TrackablesOf(gameObject()), false);
                ARPlane* plane = made->AddComponent<ARPlane>();
                const Vector4 rect = Clamp(around, surface.rect);
                plane->Set(Engine::Current().Service<ARDevice>().NewTrackableId(), surface.name, surface.y,
                           rect);
                // The first rectangle counts as reported, since the added event announces it;
                // later growth is measured from here.
                found_.push_back({plane, hit->surface, rect});
                changes.added.push_back(plane);
            } else if (ARPlane* plane = it->plane.Get()) {
                const Vector4 old = plane->rect();
                const Vector4 grown = Clamp({std::min(old.x, around.x), std::min(old.y, around.y),
                                             std::max(old.z, around.z), std::max(old.w, around.w)},
                                            surface.rect);
                // Set moves the object and resizes its collider and visual, so it is skipped when
                // nothing grew. The plane keeps its id.
                if (!(grown == old))
                    plane->Set(plane->trackableId(), surface.name, surface.y, grown);
                // A hair under the step, so that 5 cm of growth made of float steps counts as 5 cm.
                const float growth = Growth(grown, it->reported);
                // Growth is measured from the last report, not the last frame, so small steps add
                // up: with an updateStep of 0.05, steps of 0.02 on one side report at the third.
                // The test for more than 0 keeps a zero step from reporting an unchanged plane
                // every frame.
                if (growth > 0 && growth >= world->plane.updateStep - 1e-5f) {
                    it->reported = grown;
                    changes.updated.push_back(plane);
                }
            }
        }
    }
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty())
        planesChanged.Invoke(changes);
}

} // namespace engine
