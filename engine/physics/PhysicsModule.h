#pragma once

namespace engine {
class TypeRegistry;
/// Registers the physics module's types: the colliders with their content fields, the layer-mask
/// record and the query enums.
void RegisterPhysicsTypes(TypeRegistry& registry);
} // namespace engine
