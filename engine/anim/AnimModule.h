#pragma once

namespace engine {
class TypeRegistry;

/// Registers the animation module's types: clips, controllers and their records, the animator.
void RegisterAnimTypes(TypeRegistry& registry);
} // namespace engine
