#pragma once
// The registration of the creature components of game/Scripts/AI/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/AI/; called by RegisterGameTypes.
void RegisterAIFolder(engine::TypeRegistry& registry);
