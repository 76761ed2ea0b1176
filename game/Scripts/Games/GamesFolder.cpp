/*
 * Passes one registry through the Register function of each component and data asset of the
 * folder, and through RegisterGamePhase for the phase enum, so that a single call makes them all
 * known to the engine.
 */
#include "game/Scripts/Games/GamesFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Games/Banishable.h"
#include "game/Scripts/Games/BurialGround/BurialgroundManager.h"
#include "game/Scripts/Games/BurialGround/ParticleCollisionBanish.h"
#include "game/Scripts/Games/BurialGround/SonicBlaster.h"
#include "game/Scripts/Games/GameInstruction.h"
#include "game/Scripts/Games/GameManager.h"
#include "game/Scripts/Games/GamePhase.h"
#include "game/Scripts/Games/GamePortal.h"
#include "game/Scripts/Games/GameUI.h"
#include "game/Scripts/Games/GhostShip/GhostShipManager.h"
#include "game/Scripts/Games/GhostShip/SetWavePosition.h"
#include "game/Scripts/Games/UnmarkedDoors/CirclePositions.h"
#include "game/Scripts/Games/UnmarkedDoors/DoorMaterialSetter.h"
#include "game/Scripts/Games/UnmarkedDoors/OnDoorTap.h"
#include "game/Scripts/Games/UnmarkedDoors/SetClipBox.h"
#include "game/Scripts/Games/UnmarkedDoors/UnmarkedDoorsManager.h"

void RegisterGamesFolder(engine::TypeRegistry& registry) {
    using namespace Tovik::Games;
    RegisterGamePhase(registry);
    // Spelled with its namespace because this type lives in DataAssets, which the using directive
    // above does not cover.
    Tovik::DataAssets::GameInstruction::Register(registry);
    // Goes ahead of the managers further down; GhostShipManager, for one, names GameManager as its
    // base when it registers itself, so keep this order when adding another manager.
    GameManager::Register(registry);
    GameUI::Register(registry);
    GamePortal::Register(registry);
    Banishable::Register(registry);
    UnmarkedDoorsManager::Register(registry);
    OnDoorTap::Register(registry);
    DoorMaterialSetter::Register(registry);
    SetClipBox::Register(registry);
    CirclePositions::Register(registry);
    GhostShipManager::Register(registry);
    SetWavePosition::Register(registry);
    BurialgroundManager::Register(registry);
    SonicBlaster::Register(registry);
    ParticleCollisionBanish::Register(registry);
}
