#pragma once
// The registration of the components, data assets and enums of game/_temp/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/_temp/ (each class's own Register); called by RegisterGameTypes.
void RegisterTempFolder(engine::TypeRegistry& registry);
