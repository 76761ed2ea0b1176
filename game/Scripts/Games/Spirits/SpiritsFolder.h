#pragma once
// The registration of the spirit-banishing games of game/Scripts/Games/Spirits/.

namespace engine {
class TypeRegistry;
}

/// Registers the types of game/Scripts/Games/Spirits/ (each class's own Register); called by
/// RegisterGameTypes.
void RegisterSpiritsFolder(engine::TypeRegistry& registry);
