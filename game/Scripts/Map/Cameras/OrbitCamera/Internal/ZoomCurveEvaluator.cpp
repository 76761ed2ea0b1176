/*
 * Maps a zoom fraction to a distance, and a distance to a pitch and a camera height, by closed
 * formulas over ranges stored as differences; nothing is clamped, so inputs outside the range
 * extrapolate.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/ZoomCurveEvaluator.h"

#include "engine/math/Mathf.h"

namespace Tovik::Maps::Cameras {

ZoomCurveEvaluator::ZoomCurveEvaluator(float minZoomMeters, float maxZoomMeters, float minPitchDegrees,
                                       float maxPitchDegrees, float verticalOffsetMeters)
    : _minZoomMeters(minZoomMeters), _minPitchDegrees(minPitchDegrees),
      _verticalOffsetMeters(verticalOffsetMeters), _pitchRange(maxPitchDegrees - minPitchDegrees),
      _zoomRange(maxZoomMeters - minZoomMeters) {}

float ZoomCurveEvaluator::GetAngleFromDistance(float distanceMeters) const {
    // With distances 23 to 99 and pitches 20 to 60, a distance of 61 gives t = 0.5 and a pitch of
    // 20 + 0.25 * 40 = 30 degrees.
    const float t = (distanceMeters - _minZoomMeters) / _zoomRange;
    return _minPitchDegrees + t * t * _pitchRange;
}

float ZoomCurveEvaluator::GetElevationFromDistance(float distance) const {
    return _verticalOffsetMeters +
           engine::Mathf::Tan(GetAngleFromDistance(distance) * engine::Mathf::Deg2Rad) * distance;
}

float ZoomCurveEvaluator::GetDistanceFromZoomFraction(float zoomFraction) const {
    return _zoomRange * zoomFraction + _minZoomMeters;
}

} // namespace Tovik::Maps::Cameras
