/*
 * Registers the light type names and the five fields of a light by member pointer; the defaults
 * stay in the class, so none is repeated here.
 */
#include "engine/render/Light.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Light::Register(TypeRegistry& r) {
    r.Enum<Type>("Light.Type")
        .Value("Directional", Type::Directional)
        .Value("Point", Type::Point)
        .Value("Spot", Type::Spot);
    r.Component<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
}

} // namespace engine
