/*
 * Hands the registry to the static Register of each creature component in turn, so a new component
 * of this folder joins the game's types once its call is added to the list.
 */
#include "game/Scripts/AI/AIFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/AI/AISounds.h"
#include "game/Scripts/AI/LookAt.h"
#include "game/Scripts/AI/RandomInstantiateAwayFromPlayer.h"
#include "game/Scripts/AI/RandomNavmeshPosition.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/AI/SmoothLookAtDestination.h"

void RegisterAIFolder(engine::TypeRegistry& registry) {
    AISounds::Register(registry);
    RoamingAI::Register(registry);
    LookAt::Register(registry);
    SmoothLookAtDestination::Register(registry);
    RandomNavmeshPosition::Register(registry);
    RandomInstantiateAwayFromPlayer::Register(registry);
}
