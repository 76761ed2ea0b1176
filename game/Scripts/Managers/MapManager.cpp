/*
 * Loads the map object on demand, keeps it across scenes and swaps it with the start scene's
 * camera. RequestMap either shows the kept object or starts a load, which comes back through
 * OnMapLoaded; both ways meet in OnMapShown, which focuses on the pin or the player. The flag
 * `wanted_` records the latest request or dismissal, so a load that lands late still follows it,
 * and `loading_` keeps a second load from starting. Scene objects can vanish between calls, so
 * they are looked up again before use.
 */
#include "game/Scripts/Managers/MapManager.h"

#include "engine/content/ContentBundles.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Map/ARExperiencePlacer.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

namespace Tovik::Maps {

void MapManager::Register(engine::TypeRegistry& r) {
    r.Component<MapManager>("MapManager")
        .Field("mapAsset", &MapManager::mapAsset)
        .Field("backgroundDownloader", &MapManager::backgroundDownloader)
        .Field("arScene", &MapManager::arScene)
        .Field("defaultCamera", &MapManager::defaultCamera)
        .Method("RequestMap", &MapManager::RequestMap)
        .Method("DismissMap", &MapManager::DismissMap)
        .Method("StartScanning", &MapManager::StartScanning)
        .Method("ReturnToPlayer", &MapManager::ReturnToPlayer)
        .Method("ClearPinLocation", &MapManager::ClearPinLocation);
}

void MapManager::OnEnable() {
    Utils::ClaimSingleton(instance, this, Utils::SingletonLifetime::Run,
                          Utils::SingletonCopy::RemovesComponent);
}

void MapManager::FindStartSceneObjects() {
    // Both belong to the start scene and go with it; each return from AR brings new ones.
    if (!backgroundDownloader)
        backgroundDownloader = engine::Engine::FindFirstObjectByType<Utils::BackgroundDownloader>();
    // A reference that is still live is kept; the search by name runs only when it is empty, as
    // after a scene change.
    if (!defaultCamera)
        defaultCamera = engine::Engine::Find("UI Camera");
}

void MapManager::RequestMap() {
    // Set ahead of every early return, so that a load already on its way finds the map wanted
    // again after a dismissal.
    wanted_ = true;
    if (loadedMap) {
        OnMapShown();
        return;
    }
    if (loading_)
        return; // the load on its way shows the map when it lands
    FindStartSceneObjects();
    if (!backgroundDownloader) {
        engine::Log::Error("Cannot download asset, Error: there is no download controller in the scene");
        return;
    }
    // Set before the call, since a completion that ran inside LoadAsset would otherwise have its
    // reset overwritten, and later requests would wait for nothing.
    loading_ = true;
    backgroundDownloader->LoadAsset(mapAsset,
                                    [self = engine::Ref<MapManager>(this)](const Utils::TemplateLoad& load) {
                                        // The reference is tested because the manager may be
                                        // destroyed before the load completes.
                                        if (self)
                                            self->OnMapLoaded(load);
                                    });
}

void MapManager::OnMapLoaded(const Utils::TemplateLoad& load) {
    // Cleared before the outcome is looked at: after a failure `loadedMap` is still empty and
    // `loading_` false, so the next RequestMap starts afresh.
    loading_ = false;
    if (!load.succeeded() || !load.Result()) {
        engine::Log::Error("Cannot download asset, Error: " + load.error());
        return;
    }
    engine::GameObject* map = load.Result()->Instantiate();
    if (!map)
        return;
    loadedMap = map;
    engine::Engine::DontDestroyOnLoad(map);
    aRExperiencePlacer = map->GetComponentInChildren<AR::ARExperiencePlacer>();
    player = map->GetComponentInChildren<PlayerControllerMap>();
    FindStartSceneObjects();
    if (defaultCamera)
        defaultCamera->SetActive(false);
    const GlobalSettings* settings = GlobalSettings::instance.Get();
    // This move to the development location is started once per load, not at each showing.
    if (player && settings && settings->aRExperienceList && settings->aRExperienceList->useDevExperiences) {
        const LatLng dev = settings->aRExperienceList->devLocation();
        player->LerpToLocation(1, dev, dev);
    }
    if (!wanted_) {
        // Dismissed while it was on its way: kept, hidden, until the next request.
        map->SetActive(false);
        // Undoes the switch-off made earlier in this method; with the map hidden as well, no UI
        // camera would be showing.
        if (defaultCamera)
            defaultCamera->SetActive(true);
        return;
    }
    OnMapShown();
}

void MapManager::OnMapShown() {
    // After a return from AR the kept map meets a new start scene, whose camera has to be found
    // before it can be hidden.
    FindStartSceneObjects();
    loadedMap->SetActive(true);
    if (defaultCamera)
        defaultCamera->SetActive(false);
    if (!player)
        return;
    // The pin outlasts a dismissal, so each later showing focuses on it again until
    // ClearPinLocation is called.
    if (isFocusedOnPin()) {
        player->FoucsToLocation(pinLocation, nullptr, true);
        if (MapScreenUI::instance && MapScreenUI::instance->bottomButtons.gps)
            MapScreenUI::instance->bottomButtons.gps->gameObject().SetActive(true);
    } else {
        player->ReturnToPlayer();
    }
}

void MapManager::ShowLocation(const LatLng& latLng, bool fromProgressScreen) {
    if (fromProgressScreen && UI::UIManager::instance) {
        UI::UIManager::instance->UnloadPanel("progress", true);
        UI::UIManager::instance->LoadPanelFromName("map", true, false);
    }
    // Stored before the request because OnMapShown reads it, at once for a loaded map or when the
    // load lands. If two places are asked for during one load, the second is the one shown.
    pinLocation = latLng;
    RequestMap();
}

void MapManager::DismissMap() {
    // If a load is still on its way, OnMapLoaded reads this and keeps the new map hidden.
    wanted_ = false;
    if (UI::UIManager::instance)
        UI::UIManager::instance->UnloadPanel("map", false);
    if (loadedMap)
        loadedMap->SetActive(false);
    FindStartSceneObjects();
    if (defaultCamera)
        defaultCamera->SetActive(true);
}

void MapManager::StartScanning() {
    const GlobalSettings* settings = GlobalSettings::instance.Get();
    if (settings && settings->overideToPromo) {
        engine::Engine::Current().LoadScene(1);
        return;
    }
    // The map object survives the change of scene, so without this it would stay active in the AR
    // scene.
    DismissMap();
    // The completion handler copies the scene key and does not capture the manager, so its error
    // message does not depend on this object's lifetime.
    Utils::BackgroundDownloader::Bundles()
        .LoadScene(arScene, engine::LoadSceneMode::Single, true,
                   Managers::OnSceneLoadedState::kARSceneLoadPriority)
        .OnCompleted([key = arScene.key](const engine::ContentOperation<engine::Scene>& load) {
            if (!load.succeeded())
                engine::Log::Error("Cannot load the AR scene " + key + ", Error: " + load.error());
        });
}

void MapManager::ReturnToPlayer() {
    // No locate-me button while the map screen does not exist yet.
    if (MapScreenUI::instance && MapScreenUI::instance->bottomButtons.gps)
        MapScreenUI::instance->bottomButtons.gps->gameObject().SetActive(false);
    // The pin is left as it is: this moves the view only, and the next showing goes back to the
    // pin if one is set.
    if (player)
        player->ReturnToPlayer();
}

bool MapManager::IsPlayerNearLocation(const LatLng& targetLocation) {
    return player && player->IsPlayerNearLocation(targetLocation.latitude(), targetLocation.longitude());
}

} // namespace Tovik::Maps
