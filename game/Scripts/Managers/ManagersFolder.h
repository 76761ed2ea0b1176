#pragma once
// The registration of the components, data assets and enums of game/Scripts/Managers/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Managers/ (each class's own Register); called by RegisterGameTypes.
void RegisterManagersFolder(engine::TypeRegistry& registry);
