#pragma once
// The registration of the effect components of game/Scripts/Effects/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Effects/; called by RegisterGameTypes.
void RegisterEffectsFolder(engine::TypeRegistry& registry);
