#pragma once

namespace engine {
class TypeRegistry;

/// Registers the animation module's types: clips, controllers and their records, the animator,
/// timelines and the timeline player.
void RegisterAnimTypes(TypeRegistry& registry);
} // namespace engine
