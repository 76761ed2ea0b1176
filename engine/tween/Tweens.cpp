/*
 * Builds the state for each kind of tween, hands it to the current engine's runner and returns a
 * handle to the same state. Most are a getter, a setter and an end value; the transform versions
 * of these write through a raw pointer and rely on the ids set by OfTransform to end when the
 * transform or its game object is destroyed. No tween is stepped here, so the caller can still set
 * its delay, ease and callbacks on the returned handle before it starts.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DelayedCallState.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceState.h"
#include "engine/tween/TweenRunner.h"

namespace engine {
namespace {

template <class T>
std::shared_ptr<TweenState> Property(std::function<T()> getter, std::function<void(T)> setter, T end,
                                     float duration) {
    return std::make_shared<PropertyTween<T>>(std::move(getter), std::move(setter), end, duration);
}

/// A tween bound to `transform` and targeting its game object. The runner checks the transform is
/// alive right before each access, which is what keeps the raw pointer in the accessors safe.
template <class T>
std::shared_ptr<TweenState> OfTransform(Transform& transform, std::function<T()> getter,
                                        std::function<void(T)> setter, T end, float duration) {
    auto state = Property<T>(std::move(getter), std::move(setter), end, duration);
    // The bound id ends the tween with its transform; the target lets Tweens::Kill find it by game
    // object. SetTarget replaces only the target, so the check on the transform stays.
    state->bound = transform.Id();
    state->target = transform.gameObject().Id();
    return state;
}

} // namespace

// The runner takes one share of the state and the handle another, so the tween runs on when the
// handle is dropped.
Tween Tweens::Run(std::shared_ptr<TweenState> state) {
    TweenRunner::Current().Add(state);
    return Tween(std::move(state));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                 float duration) {
    return Run(Property<float>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                 float duration) {
    return Run(Property<Vector2>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                 float duration) {
    return Run(Property<Vector3>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Vector4()> getter, std::function<void(Vector4)> setter, Vector4 end,
                 float duration) {
    return Run(Property<Vector4>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                 float duration) {
    return Run(Property<Color>(std::move(getter), std::move(setter), end, duration));
}

Tween Tweens::To(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter, Quaternion end,
                 float duration) {
    return Run(Property<Quaternion>(std::move(getter), std::move(setter), end, duration));
}

// Takes the start value as an argument in place of a getter. No object is passed in, so
// Tweens::Kill reaches it only after SetTarget.
Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    return Run(std::make_shared<PropertyTween<float>>(from, std::move(onValue), to, duration));
}

Tween Tweens::Value(Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> onValue) {
    return Run(std::make_shared<PropertyTween<Vector3>>(from, std::move(onValue), to, duration));
}

Tween Tweens::Move(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Run(OfTransform<Vector3>(
        transform, [t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, end, duration));
}

namespace {

/// One axis of the world position (or, when `local`, of the local position).
std::shared_ptr<TweenState> MoveAxis(Transform& transform, int axis, bool local, float end, float duration) {
    Transform* t = &transform;
    auto read = [t, local] { return local ? t->localPosition() : t->position(); };
    // Returns a reference into the caller's vector, so one lambda serves both to read a component
    // and to write it; an axis other than 0 or 1 means z.
    auto component = [axis](Vector3& v) -> float& { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
    return OfTransform<float>(
        transform,
        [read, component] {
            Vector3 p = read();
            return component(p);
        },
        [t, local, read, component](float value) {
            // Reads the whole position at each write and replaces one component, so the other two
            // keep what other code or tweens gave them: at (1, 2, 3), a y tween writing 5 sets (1,
            // 5, 3). MoveX and MoveY can thus run together on one transform.
            Vector3 p = read();
            component(p) = value;
            if (local)
                t->SetLocalPosition(p);
            else
                t->SetPosition(p);
        },
        end, duration);
}

} // namespace

Tween Tweens::MoveX(Transform& transform, float end, float duration) {
    return Run(MoveAxis(transform, 0, false, end, duration));
}

Tween Tweens::MoveY(Transform& transform, float end, float duration) {
    return Run(MoveAxis(transform, 1, false, end, duration));
}

Tween Tweens::MoveZ(Transform& transform, float end, float duration) {
    return Run(MoveAxis(transform, 2, false, end, duration));
}

Tween Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Run(OfTransform<Vector3>(
        transform, [t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, end,
        duration));
}

Tween Tweens::MoveLocalY(Transform& transform, float end, float duration) {
    return Run(MoveAxis(transform, 1, true, end, duration));
}

// The angles become a single orientation first, so extra whole turns in them are lost.
Tween Tweens::Rotate(Transform& transform, Vector3 endEuler, float duration) {
    return RotateQuaternion(transform, Quaternion::Euler(endEuler), duration);
}

Tween Tweens::RotateLocal(Transform& transform, Vector3 endEuler, float duration) {
    Transform* t = &transform;
    return Run(OfTransform<Quaternion>(
        transform, [t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
        Quaternion::Euler(endEuler), duration));
}

// Normalizes the end, as only a unit quaternion is a pure rotation and the caller may pass one of
// another length. Rotate comes through here too.
Tween Tweens::RotateQuaternion(Transform& transform, Quaternion end, float duration) {
    Transform* t = &transform;
    return Run(OfTransform<Quaternion>(
        transform, [t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, end.Normalized(),
        duration));
}

// Gives all three axes the same end, so uneven proportions are not kept: (1, 2, 1) with end 3
// reaches (3, 3, 3).
Tween Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tween Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Run(OfTransform<Vector3>(
        transform, [t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration));
}

Tween Tweens::PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto state = std::make_shared<PunchTween>(transform, punch, duration, vibrato, elasticity);
    // This state is not made through OfTransform, so the target is set here for Tweens::Kill to
    // find it by game object.
    state->target = transform.gameObject().Id();
    return Run(std::move(state));
}

// No object is passed in, so destroying the one that asked for the call does not cancel it unless
// SetTarget names that object.
Tween Tweens::DelayedCall(float seconds, std::function<void()> call) {
    return Run(std::make_shared<DelayedCallState>(seconds, std::move(call)));
}

// Does not use Run because the handle returned is the sequence kind; the qualified name is needed
// since the plain one means this method here. Fill the sequence before its first step: with no
// elements and no interval its duration is 0, so that step completes it. Tweens put into it are
// already with the runner, which drops them once they are nested.
engine::Sequence Tweens::Sequence() {
    auto state = std::make_shared<SequenceState>();
    TweenRunner::Current().Add(state);
    return engine::Sequence(std::move(state));
}

// Matches a tween's target or its bound object; null kills nothing and returns 0. Tweens inside a
// sequence are passed over, so to end those, kill by the target of the sequence itself.
int Tweens::Kill(Object* target, bool complete) {
    return target ? TweenRunner::Current().Kill(target->Id(), complete) : 0;
}

// A sequence counts as one here and ends its own elements when killed.
int Tweens::KillAll(bool complete) {
    return TweenRunner::Current().KillAll(complete);
}

int Tweens::ActiveCount() {
    return TweenRunner::Current().ActiveCount();
}

} // namespace engine
