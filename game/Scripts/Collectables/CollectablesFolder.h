#pragma once
// The registration of the collectable viewer's components of game/Scripts/Collectables/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Collectables/; called by RegisterGameTypes.
void RegisterCollectablesFolder(engine::TypeRegistry& registry);
