#pragma once
// Tracking of known places on the simulated device. Each Update while enabled, for every active
// location anchor of the loaded scenes whose name is an anchor of the AR world:
//   - not tracked: when the device's position (LocationService, last fix) is within the place's
//     trackRadiusM, and the place's virtual position is within maxRangeM of the camera and within
//     viewConeDeg of the camera's horizontal forward direction, the anchor object is moved onto the
//     virtual pose and trackingStateChanged is raised with tracking true (once per acquisition);
//   - tracked: when the device's position is more than trackRadiusM + 10 m away, it is raised with
//     tracking false.
// LoseTracking raises false on demand; the place is found again as soon as the conditions hold.
// Disabling the manager forgets what was tracked, so enabling it reports the places again.

#include "engine/ar/ARLocationAnchor.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

class ARLocationManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// How far beyond its track radius the device must go for a place to be lost, metres.
    static constexpr double kLoseMarginM = 10;

    struct TrackingStateChanged {
        ARLocationAnchor* anchor = nullptr;
        bool tracking = false;
    };
    Event<TrackingStateChanged> trackingStateChanged;

    /// Whether the anchor is tracked now.
    bool IsTracking(const ARLocationAnchor& anchor) const;
    /// Raises tracking false for the tracked anchor whose object is named `name`; false when no tracked
    /// anchor has that name.
    bool LoseTracking(std::string_view name);
    /// Forgets every tracked anchor without raising anything.
    void ForgetTracking() { tracked_.clear(); }

    void Update() override;
    void OnDisable() override { ForgetTracking(); }

private:
    std::vector<Ref<ARLocationAnchor>> tracked_;
};

} // namespace engine
