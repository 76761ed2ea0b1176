#pragma once
// A light on an object: directional (along the object's forward axis, everywhere), point (from the
// object's position, out to `range`) or spot (a cone of `spotAngle` along the forward axis, out to
// `range`).

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace engine {

class TypeRegistry;

class Light : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    enum class Type { Directional, Point, Spot };

    Type type = Type::Directional;
    /// Linear colour; values above 1 allowed.
    Color color = Color::White();
    /// Multiplies the colour; 0 or more.
    float intensity = 1;
    /// Reach of point and spot lights in metres.
    float range = 10;
    /// Full angle of a spot light's cone in degrees, 1..179.
    float spotAngle = 30;
};

} // namespace engine
