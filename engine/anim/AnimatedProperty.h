#pragma once
// One property of one object that a clip's track sets: a transform's local position, rotation or
// scale, or a colour parameter of a renderer's own material (slot 0). Animators and timeline players
// bind the tracks of their clips to these, keep the value the property had when bound (`rest`) and
// set the values AnimationClip::Sample gives. Setting does nothing once the object is gone.

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/math/Vector4.h"

#include <optional>
#include <string>

namespace engine {

class Renderer;
class Transform;

class AnimatedProperty {
public:
    /// What is set; LocalRotation and LocalEulerAngles both set the rotation.
    enum class Kind { Position, Rotation, Scale, Color };
    static Kind KindOf(AnimationClip::Property property);

    /// `track` bound to the object at its path below `root` ("" is `root` itself), with `rest` read
    /// now. Empty when it cannot be, with `problem` set to the reason as a warning continues it after
    /// the clip's name: `animates "Body", which is not found below it`.
    static std::optional<AnimatedProperty> Bind(Transform& root, const AnimationClip::Track& track,
                                                std::string& problem);

    /// Whether both set the same property of the same object.
    bool SameAs(const AnimatedProperty& other) const;
    /// Sets the property to `value` (as AnimationClip::Sample gives it).
    void Apply(Vector4 value) const;
    /// `from` towards `to` by `weight` (0..1): rotations slerped, the others straight.
    Vector4 Blend(Vector4 from, Vector4 to, float weight) const;

    Ref<Transform> transform;
    /// Kind::Color only.
    Ref<Renderer> renderer;
    Kind kind = Kind::Position;
    /// Kind::Color only: the material's colour parameter.
    std::string colorName;
    /// The value when bound.
    Vector4 rest;
};

} // namespace engine
