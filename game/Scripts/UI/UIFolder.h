#pragma once
// The registration of the components, data assets and enums of game/Scripts/UI/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/UI/ (each class's own Register); called by RegisterGameTypes.
void RegisterUIFolder(engine::TypeRegistry& registry);
