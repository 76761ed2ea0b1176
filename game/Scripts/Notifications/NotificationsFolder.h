#pragma once
// The registration of the components, data assets and enums of game/Scripts/Notifications/.

namespace engine {
class TypeRegistry;
}

/// Registers every type of game/Scripts/Notifications/ (each class's own Register); called by
/// RegisterGameTypes.
void RegisterNotificationsFolder(engine::TypeRegistry& registry);
