#pragma once

namespace engine {
class TypeRegistry;
/// Registers the physics module's types: the colliders, rigid bodies and particle collisions with
/// their content fields, the layer-mask record and the enums.
void RegisterPhysicsTypes(TypeRegistry& registry);
} // namespace engine
