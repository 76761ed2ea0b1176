#pragma once
// What the next scene is to do, carried across scene loads: whether the start scene shows its start
// button or goes straight to the map, what the AR scene is opened for, and an experience the developer
// menu forces. A persistent singleton: the first instance enabled holds for the whole run, and the copy
// in every later load of the start scene removes itself.

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"

namespace Tovik::Managers {

class OnSceneLoadedState : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    enum class GameStates {
        Start = 0, ///< show the start button and wait for it
        Map = 1,   ///< download at once and open the "map" screen
        AR = 2,    ///< treated like Start when the download completes
    };

    static inline engine::Ref<OnSceneLoadedState> instance;
    /// The content-bundle priority of the AR scene's load: its transfers go before the downloads.
    static constexpr int kARSceneLoadPriority = 100;

    GameStates onSceneLoadState = GameStates::Start;
    ARRig::ARType onARLoadType = ARRig::ARType::Experience;
    /// The AR scene, a scene entry of the content bundles.
    engine::AssetReference arScene;
    /// The experience whose reward the AR scene shows in Collectable mode.
    engine::Ref<DataAssets::ARExperience> experienceCollectable;
    /// In Collectable mode, show the boss extra reward instead of the normal one.
    bool loadBossExtraCollectable = false;
    /// An experience the AR scene loads instead of the nearest one.
    engine::Ref<DataAssets::ARExperience> forceLoadARExperience;

    void OnEnable() override;

    /// Back to a fresh start: Start, Experience, no collectable, nothing forced, no extra reward.
    void Reset();
    /// Opens the AR scene (`arScene`, from its content bundle) to show `experience`'s reward (its boss
    /// extra reward when `extraBossCollectable`). A load that fails is logged as an error.
    void ChangeToARCollectableScene(DataAssets::ARExperience* experience, bool extraBossCollectable);
    /// Logs every scene load; a load of build index 0 clears forceLoadARExperience.
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
};

} // namespace Tovik::Managers
