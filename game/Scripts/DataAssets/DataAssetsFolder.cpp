/*
 * Passes the registry to the single experience's type and then to the type of the list that refers
 * to it.
 */
#include "game/Scripts/DataAssets/DataAssetsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"

void RegisterDataAssetsFolder(engine::TypeRegistry& registry) {
    Tovik::DataAssets::ARExperience::Register(registry);
    Tovik::DataAssets::ARExperienceList::Register(registry);
}
