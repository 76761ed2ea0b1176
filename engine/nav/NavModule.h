#pragma once

namespace engine {
class TypeRegistry;
/// Registers the navigation module's types: the surface, the modifier, the agent and the obstacle,
/// with their content fields and enums.
void RegisterNavTypes(TypeRegistry& registry);
} // namespace engine
