#pragma once
// The registration of the components, data assets and enums of game/Scripts/Utils/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Utils/ (each class's own Register); called by RegisterGameTypes.
void RegisterUtilsFolder(engine::TypeRegistry& registry);
