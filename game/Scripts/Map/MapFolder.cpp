/*
 * Passes one type registry to the static Register functions of five component classes in turn; a
 * further component registered through this function needs its header and its own call here.
 */
#include "game/Scripts/Map/MapFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Map/ARExperiencePlacer.h"
#include "game/Scripts/Map/AvatarSelection.h"
#include "game/Scripts/Map/MapRaycastManager.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/Scripts/Map/ThemeSelector.h"

void RegisterMapFolder(engine::TypeRegistry& registry) {
    Tovik::PlayerControllerMap::Register(registry);
    Tovik::Interaction::MapRaycastManager::Register(registry);
    Tovik::AR::ARExperiencePlacer::Register(registry);
    Tovik::Maps::ThemeSelector::Register(registry);
    AvatarSelection::Register(registry);
}
