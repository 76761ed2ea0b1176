/*
 * Passes one registry through the engine's registration, then the three types registered directly
 * here, then each folder's function. Those functions call the static Register of their types,
 * which name the components, fields and methods. A folder's types get into the registry by this
 * route only while its call stands in this list.
 */
#include "game/GameModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/modules/EngineModules.h"
#include "game/DelayedRenderEnabled.h"
#include "game/PopUp.h"
#include "game/Scripts/ARSession/ARSessionFolder.h"
#include "game/Scripts/AI/AIFolder.h"
#include "game/Scripts/Beam/BeamFolder.h"
#include "game/Scripts/Collectables/CollectablesFolder.h"
#include "game/Scripts/DataAssets/DataAssetsFolder.h"
#include "game/Scripts/Effects/EffectsFolder.h"
#include "game/Scripts/Games/GamesFolder.h"
#include "game/Scripts/Games/Spirits/SpiritsFolder.h"
#include "game/Scripts/Managers/ManagersFolder.h"
#include "game/Scripts/Map/Cameras/MapCameras.h"
#include "game/Scripts/Map/MapFolder.h"
#include "game/Scripts/Notifications/NotificationsFolder.h"
#include "game/Scripts/ScriptsFolder.h"
#include "game/Scripts/UI/Progress/ProgressFolder.h"
#include "game/Scripts/UI/UIFolder.h"
#include "game/Scripts/Utils/UtilsFolder.h"
#include "game/UserManager.h"
#include "game/_temp/TempFolder.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterEngineTypes(registry);
    // The types of game/ itself, then one function per folder.
    Tovik::User::UserManager::Register(registry);
    Tovik::UI::PopUp::Register(registry);
    DelayedRenderEnabled::Register(registry);
    RegisterScriptsFolder(registry);
    // The folder function holds the list of its own types, so a new component there needs a line
    // in that function and none here.
    RegisterAIFolder(registry);
    RegisterBeamFolder(registry);
    RegisterEffectsFolder(registry);
    RegisterCollectablesFolder(registry);
    RegisterARSessionFolder(registry);
    RegisterDataAssetsFolder(registry);
    RegisterGamesFolder(registry);
    // Spirits has its own call although its header lies beneath Games; the same goes for the
    // cameras beneath Map and Progress beneath UI.
    RegisterSpiritsFolder(registry);
    RegisterManagersFolder(registry);
    RegisterMapCameras(registry);
    RegisterMapFolder(registry);
    RegisterNotificationsFolder(registry);
    RegisterUIFolder(registry);
    RegisterProgressFolder(registry);
    RegisterUtilsFolder(registry);
    RegisterTempFolder(registry);
}
