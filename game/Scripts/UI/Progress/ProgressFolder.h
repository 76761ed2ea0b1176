#pragma once
// The registration of the progress screen's components (game/Scripts/UI/Progress/): the progress list
// and its cards, the developer menu and the experience detail panel.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/UI/Progress/ (each class's own Register); called by
/// RegisterGameTypes.
void RegisterProgressFolder(engine::TypeRegistry& registry);
