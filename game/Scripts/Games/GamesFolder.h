#pragma once
// The registration of the components, data assets and enums of game/Scripts/Games/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Games/ (each class's own Register); called by RegisterGameTypes.
void RegisterGamesFolder(engine::TypeRegistry& registry);
