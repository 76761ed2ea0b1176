#pragma once
// Making tweens. Every tween made here starts running at once (see Tween.h for how tweens run and
// TweenRunner.h for when they take their first step); keeping the handle is optional. Durations and
// delays are seconds; a duration of 0 completes on the first step with the end value. Every transform
// tween targets the transform's game object, so killing by that object (or by the transform) kills it.

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class Transform;
class TweenState;

class Tweens {
public:
    /// Tweens what `setter` writes to `end`, from what `getter` reads when the tween starts.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float end,
                    float duration);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                    float duration);
    static Tween To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                    float duration);
    static Tween To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                    float duration);
    /// Turns along the shorter arc.
    static Tween To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                    Quaternion end, float duration);

    /// Calls `onValue` on each step with the eased value between `from` and `to`; `to` itself last.
    static Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
    static Tween Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue);

    /// The world position.
    static Tween Move(Transform& transform, Vector3 end, float duration);
    /// One axis of the world position; the other two are left as they are on each step.
    static Tween MoveX(Transform& transform, float end, float duration);
    static Tween MoveY(Transform& transform, float end, float duration);
    static Tween MoveZ(Transform& transform, float end, float duration);
    /// The local position.
    static Tween MoveLocal(Transform& transform, Vector3 end, float duration);
    /// The local y; local x and z are left as they are on each step.
    static Tween MoveLocalY(Transform& transform, float end, float duration);
    /// The world rotation, to Euler angles in degrees, the shorter way round.
    static Tween Rotate(Transform& transform, Vector3 endEuler, float duration);
    /// The local rotation, to Euler angles in degrees, the shorter way round.
    static Tween RotateLocal(Transform& transform, Vector3 endEuler, float duration);
    /// The world rotation, the shorter way round.
    static Tween RotateQuaternion(Transform& transform, Quaternion end, float duration);
    /// The local scale, uniformly.
    static Tween Scale(Transform& transform, float end, float duration);
    static Tween Scale(Transform& transform, Vector3 end, float duration);
    /// Swings the local scale out by `punch` and back around the scale it had at the start, `vibrato`
    /// times, each swing smaller; `elasticity` (0..1) is how far each back-swing goes compared with the
    /// swing out. Ends exactly on the start scale. See PunchTween.h for the curve.
    static Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                            float elasticity = 1);

    /// Calls `call` once `seconds` of unscaled time have passed (it runs while the time scale is 0;
    /// SetUnscaled(false) makes it wait game time). Killing it first means it never runs; completing
    /// it runs it at once. With SetTarget(owner) it ends silently when the owner is destroyed.
    static Tween DelayedCall(float seconds, std::function<void()> call);

    /// An empty sequence, running; fill it before its first step.
    static engine::Sequence Sequence();

    /// Kills every tween running on its own whose target is `target` (or, for transform tweens, whose
    /// transform is); tweens inside sequences go with their sequence. Returns how many were killed.
    static int Kill(Object* target, bool complete = false);
    /// Kills every tween running on its own; returns how many were killed.
    static int KillAll(bool complete = false);
    /// Tweens running on their own that have not ended; a sequence counts once.
    static int ActiveCount();

private:
    /// Hands `state` to the current engine's runner and returns its handle.
    static Tween Run(std::shared_ptr<TweenState> state);
};

} // namespace engine
