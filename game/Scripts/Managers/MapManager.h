#pragma once
// The owner of the map object: the template (street map, cameras, the player on the map, the
// experience markers and the avatar choice) loaded from its content bundle the first time the map is
// asked for, kept for the whole run across scene loads, shown while the "map" screen is open and hidden
// otherwise. It holds the pinned location (a place the map shows instead of the player) and starts the
// AR scene when the player begins scanning. A persistent singleton on an object of the start scene.
//
// Loading: one load at a time. A request while the load is on its way waits for it (the load's
// completion shows the map); a failed load clears that state, so the next request loads again. A map
// dismissed while its load was on its way is made and kept hidden.

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/Scripts/Data/LatLng.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"

namespace engine {
class TypeRegistry;
}

namespace Tovik {
class PlayerControllerMap;
}
namespace Tovik::AR {
class ARExperiencePlacer;
}

namespace Tovik::Maps {

class MapManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The live map manager; the first one enabled holds for the run.
    static inline engine::Ref<MapManager> instance;

    /// The map object's template.
    engine::AssetReference mapAsset;
    /// The start scene's download controller, found when needed.
    engine::Ref<Utils::BackgroundDownloader> backgroundDownloader;
    /// The AR scene, a scene entry of the content bundles.
    engine::AssetReference arScene;
    /// The start scene's "UI Camera": shown while the map is hidden.
    engine::Ref<engine::GameObject> defaultCamera;
    /// The map object; none until its first load has completed.
    engine::Ref<engine::GameObject> loadedMap;
    engine::Ref<AR::ARExperiencePlacer> aRExperiencePlacer;
    engine::Ref<PlayerControllerMap> player;
    /// The pinned location; (0, 0) is none.
    LatLng pinLocation;

    void OnEnable() override;

    /// Shows the map: loads it the first time, else shows the kept instance and focuses it on the pin
    /// or on the player.
    void RequestMap();
    /// Pins `latLng` and shows the map there; from the progress screen, "progress" goes and "map" opens
    /// first.
    void ShowLocation(const LatLng& latLng, bool fromProgressScreen);
    /// Unloads the "map" screen at once, hides the map object (which stores the last map position) and
    /// shows the UI camera.
    void DismissMap();
    /// Build index 1 under the promotional override; else dismisses the map and loads the AR scene from
    /// its bundle in place of the current scene.
    void StartScanning();
    /// Hides the locate-me button and animates the map back to the player.
    void ReturnToPlayer();
    /// Whether the player is at most the scan distance from `targetLocation`; false without a player.
    bool IsPlayerNearLocation(const LatLng& targetLocation);
    void ClearPinLocation() { pinLocation = LatLng(); }
    bool isFocusedOnPin() const { return !(pinLocation == LatLng()); }
    engine::GameObject* GetMapInstance() const { return loadedMap.Get(); }
    /// True while the map's load is on its way.
    bool isLoading() const { return loading_; }

private:
    void FindStartSceneObjects();
    void OnMapLoaded(const Utils::TemplateLoad& load);
    void OnMapShown();

    bool loading_ = false;
    /// The map is wanted on screen: set by a request, cleared by a dismissal.
    bool wanted_ = false;
};

} // namespace Tovik::Maps
