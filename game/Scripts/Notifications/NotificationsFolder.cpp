/*
 * Passes the registry on to the one component of this folder, NotificationsManager.
 */
#include "game/Scripts/Notifications/NotificationsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Notifications/NotificationsManager.h"

void RegisterNotificationsFolder(engine::TypeRegistry& registry) {
    NotificationsManager::Register(registry);
}
