#pragma once

namespace Tovik::Maps::Cameras {

/// Turns the orbit camera's zoom fraction into its distance, pitch and height.
class IZoomCurveEvaluator {
public:
    virtual ~IZoomCurveEvaluator() = default;
    /// Pitch in degrees at horizontal distance `distanceMeters` from the focus.
    virtual float GetAngleFromDistance(float distanceMeters) const = 0;
    /// Camera height above the focus at horizontal distance `distance`.
    virtual float GetElevationFromDistance(float distance) const = 0;
    /// Horizontal distance from the focus at `zoomFraction` (0 nearest, 1 farthest).
    virtual float GetDistanceFromZoomFraction(float zoomFraction) const = 0;
};

} // namespace Tovik::Maps::Cameras
