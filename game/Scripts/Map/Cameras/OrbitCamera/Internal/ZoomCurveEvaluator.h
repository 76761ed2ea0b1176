#pragma once
// Distance grows linearly with the zoom fraction; the pitch rises with the square of the normalised
// distance; the height is the vertical offset plus the rise of the pitch over the distance, so the
// camera looks at the point verticalOffsetMeters above the focus. Distances are world units.

#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/IZoomCurveEvaluator.h"

namespace Tovik::Maps::Cameras {

class ZoomCurveEvaluator : public IZoomCurveEvaluator {
public:
    /// maxZoomMeters must exceed minZoomMeters.
    ZoomCurveEvaluator(float minZoomMeters, float maxZoomMeters, float minPitchDegrees, float maxPitchDegrees,
                       float verticalOffsetMeters);

    float GetAngleFromDistance(float distanceMeters) const override;
    float GetElevationFromDistance(float distance) const override;
    float GetDistanceFromZoomFraction(float zoomFraction) const override;

private:
    float _minZoomMeters;
    float _minPitchDegrees;
    float _verticalOffsetMeters;
    float _pitchRange;
    float _zoomRange;
};

} // namespace Tovik::Maps::Cameras
