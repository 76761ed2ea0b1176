/*
 * Registers the bell game with BanishingGameManager as its base, so only its list of ringers and
 * their container are added here.
 */
#include "game/Scripts/Games/Spirits/PhantomBellsManager.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Games/Banishable.h"

namespace Tovik::Games {

void PhantomBellsManager::Register(engine::TypeRegistry& r) {
    r.Component<PhantomBellsManager, BanishingGameManager>("PhantomBellsManager")
        .Field("bellRingers", &PhantomBellsManager::bellRingers)
        .Field("shadowsContainer", &PhantomBellsManager::shadowsContainer);
}

} // namespace Tovik::Games
