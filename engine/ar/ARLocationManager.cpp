/*
 * Update runs each anchor through a chain of tests, cheapest to reject first: known to the world,
 * near enough by geographic distance, near enough in the session's space, inside the view cone.
 * The device's pose and world come from ARDevice, its latitude and longitude from LocationService.
 * tracked_ is the only state kept between frames, and it is changed before an event is raised, so
 * a handler that calls IsTracking gets the new answer.
 */
#include "engine/ar/ARLocationManager.h"

#include "engine/ar/ARDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/location/GreatCircle.h"
#include "engine/location/LocationService.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ARLocationManager::Register(TypeRegistry& r) {
    r.Component<ARLocationManager>("ARLocationManager");
}

bool ARLocationManager::IsTracking(const ARLocationAnchor& anchor) const {
    return std::any_of(tracked_.begin(), tracked_.end(),
                       [&](const Ref<ARLocationAnchor>& a) { return a == &anchor; });
}

bool ARLocationManager::LoseTracking(std::string_view name) {
    for (auto it = tracked_.begin(); it != tracked_.end(); ++it)
        if (ARLocationAnchor* anchor = it->Get(); anchor && anchor->gameObject().name() == name) {
            // The anchor pointer was taken from the entry beforehand, as erasing invalidates the
            // iterator; returning straight after the event means the loop never steps it again.
            tracked_.erase(it);
            trackingStateChanged.Invoke({anchor, false});
            return true;
        }
    return false;
}

void ARLocationManager::Update() {
    std::erase_if(tracked_, [](const Ref<ARLocationAnchor>& a) { return !a; });
    const ARDevice& device = Engine::Current().Service<ARDevice>();
    const ARWorld* world = device.world();
    const std::optional<LocationFix> fix = Engine::Current().Service<LocationService>().lastFix();
    // Without a world or a fix nothing can be measured, so places already tracked stay tracked.
    if (!world || !fix)
        return;
    for (ARLocationAnchor* anchor : Engine::FindObjectsByType<ARLocationAnchor>()) {
        const ARWorld::Anchor* place = world->FindAnchor(anchor->gameObject().name());
        if (!place)
            continue;
        const double away = GreatCircle::Distance(fix->latitude, fix->longitude, place->lat, place->lng);
        if (IsTracking(*anchor)) {
            // The margin stops a place from flickering at its edge: with a radius of 30 m it is
            // gained at 30 m or less and lost only beyond 40 m.
            if (away > place->trackRadiusM + kLoseMarginM)
                LoseTracking(anchor->gameObject().name());
            continue;
        }
        if (away > place->trackRadiusM)
            continue;
        const Vector3 to = place->pose.pos - device.position();
        if (to.Magnitude() > place->maxRangeM)
            continue;
        const float flat = std::sqrt(to.x * to.x + to.z * to.z);
        // Straight above or below the camera there is no usable bearing, so the cone test is
        // skipped. Otherwise atan2(x, z) gives 0 degrees along +z and 90 along +x, and DeltaAngle
        // compares it with the yaw across the wrap at 360.
        if (flat > 1e-4f) {
            const float bearing = std::atan2(to.x, to.z) * Mathf::Rad2Deg;
            if (std::abs(Mathf::DeltaAngle(device.yaw(), bearing)) > place->viewConeDeg)
                continue;
        }
        anchor->transform().SetPositionAndRotation(place->pose.pos, Quaternion::Euler(0, place->pose.yaw, 0));
        tracked_.push_back(anchor);
        trackingStateChanged.Invoke({anchor, true});
    }
}

} // namespace engine
