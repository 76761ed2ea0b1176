#pragma once
// The registration of the components, data assets and enums of game/Scripts/DataAssets/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/DataAssets/ (each class's own Register); called by RegisterGameTypes.
void RegisterDataAssetsFolder(engine::TypeRegistry& registry);
