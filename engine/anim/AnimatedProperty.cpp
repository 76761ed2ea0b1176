/*
 * Turns a clip's track into a handle on one property of one object and writes values through it.
 * Bind finds the object, reads the current value as `rest`, and gives up with a reason if the
 * object or its renderer is missing. Apply and Blend then work on Vector4 values whose meaning
 * depends on `kind`, so callers can store and mix whole poses without knowing which property each
 * value belongs to.
 */
#include "engine/anim/AnimatedProperty.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

Vector4 FromQuaternion(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion ToQuaternion(Vector4 v) {
    return {v.x, v.y, v.z, v.w};
}

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

} // namespace

// Both rotation properties share a kind because AnimationClip::Sample turns Euler keys into a
// quaternion too, so tracks of either form can bind to the same property.
AnimatedProperty::Kind AnimatedProperty::KindOf(AnimationClip::Property property) {
    switch (property) {
    case AnimationClip::Property::LocalPosition:
        return Kind::Position;
    case AnimationClip::Property::LocalRotation:
    case AnimationClip::Property::LocalEulerAngles:
        return Kind::Rotation;
    case AnimationClip::Property::LocalScale:
        return Kind::Scale;
    case AnimationClip::Property::MaterialColor:
        return Kind::Color;
    }
    return Kind::Position;
}

std::optional<AnimatedProperty> AnimatedProperty::Bind(Transform& root, const AnimationClip::Track& track,
                                                       std::string& problem) {
    Transform* target = track.path.empty() ? &root : root.Find(track.path);
    if (!target) {
        problem = "animates " + Quoted(track.path) + ", which is not found below it";
        return std::nullopt;
    }
    AnimatedProperty p;
    p.transform = target;
    p.kind = KindOf(track.property);
    switch (p.kind) {
    case Kind::Position:
        // Three-number values carry 0 in w, which Apply drops again.
        p.rest = Vector4(target->localPosition(), 0);
        break;
    case Kind::Rotation:
        p.rest = FromQuaternion(target->localRotation());
        break;
    case Kind::Scale:
        p.rest = Vector4(target->localScale(), 0);
        break;
    case Kind::Color: {
        Renderer* renderer = target->gameObject().GetComponent<Renderer>();
        if (!renderer) {
            problem = "animates the colour of " +
                      Quoted(track.path.empty() ? root.gameObject().name() : track.path) +
                      ", which has no renderer";
            return std::nullopt;
        }
        p.renderer = renderer;
        p.colorName = track.colorName;
        const Color c = renderer->material()->GetColor(p.colorName);
        p.rest = {c.r, c.g, c.b, c.a};
        break;
    }
    }
    return p;
}

// `rest` is left out, so bindings made at different moments still match. Bind leaves `colorName`
// empty for kinds other than Color, where it makes no difference.
bool AnimatedProperty::SameAs(const AnimatedProperty& other) const {
    return transform.Get() == other.transform.Get() && kind == other.kind && colorName == other.colorName;
}

void AnimatedProperty::Apply(Vector4 v) const {
    Transform* t = transform.Get();
    if (!t)
        return;
    switch (kind) {
    case Kind::Position:
        t->SetLocalPosition(Vector3(v));
        break;
    case Kind::Rotation:
        t->SetLocalRotation(ToQuaternion(v));
        break;
    case Kind::Scale:
        t->SetLocalScale(Vector3(v));
        break;
    case Kind::Color:
        if (Renderer* r = renderer.Get())
            r->material()->SetColor(colorName, {v.x, v.y, v.z, v.w});
        break;
    }
}

// Mixing quaternion components straight would lose unit length, hence the slerp. For the other
// kinds, 2 towards 6 at weight 0.25 gives 3; the weight is not clamped here.
Vector4 AnimatedProperty::Blend(Vector4 from, Vector4 to, float weight) const {
    return kind == Kind::Rotation
               ? FromQuaternion(Quaternion::Slerp(ToQuaternion(from), ToQuaternion(to), weight))
               : Vector4::LerpUnclamped(from, to, weight);
}

} // namespace engine
