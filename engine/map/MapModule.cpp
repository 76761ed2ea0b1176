/*
 * Calls the Register function of each map component; the MarkerItem record has no call of its own
 * here because MarkerManager::Register adds it.
 */
#include "engine/map/MapModule.h"

#include "engine/map/LabelSize.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MarkerInstance.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"

namespace engine {

void RegisterMapTypes(TypeRegistry& registry) {
    StreetMap::Register(registry);
    MarkerManager::Register(registry);
    MarkerInstance::Register(registry);
    MapLocationService::Register(registry);
    LabelSize::Register(registry);
}

} // namespace engine
