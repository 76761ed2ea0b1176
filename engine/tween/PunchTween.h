#pragma once
// A punch of a transform's local scale: it swings out by the punch, back past the start scale, and so
// on with a shrinking swing, ending exactly on the scale it had when it started.
//
// Offset from the start scale at eased progress t: punch * (1 - t) * w(t), where w(t) = sin(2 pi n t)
// for n = vibrato oscillations, with the backward half of each swing (w < 0) scaled by elasticity.

#include "engine/math/Vector3.h"
#include "engine/tween/TweenState.h"

namespace engine {

class Transform;

class PunchTween final : public TweenState {
public:
    /// `vibrato` is at least 1; `elasticity` is clamped to [0, 1].
    PunchTween(Transform& transform, Vector3 punch, double duration, int vibrato, float elasticity);

    /// The offset factor along the punch at eased progress `t`; 0 at both ends.
    static float Offset(float t, int vibrato, float elasticity);

protected:
    bool Begin() override;
    void Apply(float eased) override;
    void ApplyEnd() override;

private:
    Transform* TransformIfAlive() const;

    Vector3 punch_;
    Vector3 start_;
    int vibrato_;
    float elasticity_;
};

} // namespace engine
