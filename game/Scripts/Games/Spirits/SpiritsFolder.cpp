/*
 * Passes one registry through the Register function of each spirit type; a new type in this folder
 * needs its own call here to be registered with them.
 */
#include "game/Scripts/Games/Spirits/SpiritsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"
#include "game/Scripts/Games/Spirits/BellRinging.h"
#include "game/Scripts/Games/Spirits/DoppelgangerGameManager.h"
#include "game/Scripts/Games/Spirits/PhantomBellsManager.h"
#include "game/Scripts/Games/Spirits/ShadowPeopleManager.h"
#include "game/Scripts/Games/Spirits/WitchfinderManager.h"

void RegisterSpiritsFolder(engine::TypeRegistry& registry) {
    using namespace Tovik::Games;
    // The shared manager goes ahead of the three games that name it as their base type.
    BanishingGameManager::Register(registry);
    PhantomBellsManager::Register(registry);
    ShadowPeopleManager::Register(registry);
    WitchfinderManager::Register(registry);
    DoppelgangerGameManager::Register(registry);
    BellRinging::Register(registry);
}
