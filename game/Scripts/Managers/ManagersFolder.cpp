/*
 * Passes one registry to each manager's own Register, so a new component of this folder needs its
 * include and its call here.
 */
#include "game/Scripts/Managers/ManagersFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Managers/BundleCacheManager.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/MusicManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"

void RegisterManagersFolder(engine::TypeRegistry& registry) {
    Tovik::GlobalSettings::Register(registry);
    Tovik::Managers::OnSceneLoadedState::Register(registry);
    Tovik::UI::UIManager::Register(registry);
    Tovik::Maps::MapManager::Register(registry);
    Tovik::Content::BundleCacheManager::Register(registry);
    // This class and MusicManager are named without a Tovik namespace, unlike the managers
    // registered above.
    AnalyticsManager::Register(registry);
    MusicManager::Register(registry);
}
