#pragma once
// The registration of the components, data assets and enums of game/Scripts/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/ (each class's own Register); called by RegisterGameTypes.
void RegisterScriptsFolder(engine::TypeRegistry& registry);
