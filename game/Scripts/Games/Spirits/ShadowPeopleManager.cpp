/*
 * Registers the shadow game on top of the shared spirit manager; the release and counting loop is
 * inherited, and only its data is bound here.
 */
#include "game/Scripts/Games/Spirits/ShadowPeopleManager.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Games/Banishable.h"

namespace Tovik::Games {

void ShadowPeopleManager::Register(engine::TypeRegistry& r) {
    r.Component<ShadowPeopleManager, BanishingGameManager>("ShadowPeopleManager")
        .Field("shadows", &ShadowPeopleManager::shadows)
        .Field("shadowsContainer", &ShadowPeopleManager::shadowsContainer);
}

} // namespace Tovik::Games
