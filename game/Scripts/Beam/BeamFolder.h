#pragma once
// The registration of the beam components of game/Scripts/Beam/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Beam/; called by RegisterGameTypes.
void RegisterBeamFolder(engine::TypeRegistry& registry);
