#pragma once
// Plane detection on the simulated device. Each Update while enabled and asked to detect horizontal
// planes, the camera's centre ray (at most the world's plane.maxRayM) is cast onto the world's
// horizontal surfaces. The first hit on a surface adds a plane (an ARPlane object under "Trackables",
// the child of this object, made when missing) of the hit ± plane.initialMargin; each later hit widens
// it to cover the hit ± that margin, clamped to the surface's rectangle. Once a side has grown by
// plane.updateStep or more since it was last reported, the plane is reported as updated.
//
// At most one planesChanged a frame from Update, listing the planes added and updated that frame;
// RemoveAllPlanes raises one listing the removed planes, still alive while it is raised.
// Mode None finds nothing new and leaves the planes found as they are; mode Vertical finds nothing in
// a world without walls. The mode may change at any time and counts from the next Update.

#include "engine/ar/ARPlane.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <vector>

namespace engine {

class Transform;
class TypeRegistry;

class ARPlaneManager : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    enum class DetectionMode { None, Horizontal, Vertical };

    struct PlanesChanged {
        std::vector<ARPlane*> added;
        std::vector<ARPlane*> updated;
        std::vector<ARPlane*> removed;
    };

    /// The detection asked for; starts at None.
    DetectionMode requestedDetectionMode = DetectionMode::None;
    /// Raised in Update when planes were added, updated or removed.
    Event<PlanesChanged> planesChanged;

    /// The "Trackables" child of `origin`, made when missing.
    static Transform& TrackablesOf(GameObject& origin);

    /// The planes found, in the order found (those being removed this frame left out).
    std::vector<ARPlane*> trackables() const;
    /// Activates or deactivates every plane object under "Trackables".
    void SetTrackablesActive(bool active);
    /// Reports every plane as removed (planesChanged, at once) and destroys them at the end of the frame.
    void RemoveAllPlanes();

    void Update() override;

private:
    struct Found {
        Ref<ARPlane> plane;
        int surface = -1;
        Vector4 reported;
    };
    std::vector<Found> found_;
};

} // namespace engine
