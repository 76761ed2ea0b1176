/*
 * Passes the registry to the render and wakeup types in turn, so that each one describes itself to
 * the engine.
 */
#include "game/Scripts/Collectables/CollectablesFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Collectables/CollectableRender.h"
#include "game/Scripts/Collectables/CollectableWakeup.h"

void RegisterCollectablesFolder(engine::TypeRegistry& registry) {
    CollectableRender::Register(registry);
    CollectableWakeup::Register(registry);
}
