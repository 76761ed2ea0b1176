/*
 * Holds the choices made for the next scene in plain fields, which outlast a scene change because
 * the claimed instance is kept for the run. ChangeToARCollectableScene fills them and then starts
 * the load, so the AR scene finds them set when it opens. Reset puts them back to their initial
 * values, and a scene-load listener clears the forced experience on its own.
 */
#include "game/Scripts/Managers/OnSceneLoadedState.h"

#include "engine/content/ContentBundles.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

namespace Tovik::Managers {

void OnSceneLoadedState::Register(engine::TypeRegistry& r) {
    r.Enum<GameStates>("OnSceneLoadedState.GameStates")
        .Value("Start", GameStates::Start)
        .Value("Map", GameStates::Map)
        .Value("AR", GameStates::AR);
    r.Component<OnSceneLoadedState>("OnSceneLoadedState")
        .Field("onSceneLoadState", &OnSceneLoadedState::onSceneLoadState)
        .Field("onARLoadType", &OnSceneLoadedState::onARLoadType)
        .Field("arScene", &OnSceneLoadedState::arScene)
        .Field("experienceCollectable", &OnSceneLoadedState::experienceCollectable)
        .Field("loadBossExtraCollectable", &OnSceneLoadedState::loadBossExtraCollectable)
        .Field("forceLoadARExperience", &OnSceneLoadedState::forceLoadARExperience)
        .Method("Reset", &OnSceneLoadedState::Reset);
}

void OnSceneLoadedState::OnEnable() {
    // A copy that loses the claim returns before subscribing, so a scene load is not handled a
    // second time by it.
    if (!Utils::ClaimSingleton(instance, this, Utils::SingletonLifetime::Run,
                               Utils::SingletonCopy::RemovesComponent))
        return;
    // Kept for the whole run; bound to this component, so it cannot outlive it.
    engine::Engine::Current().sceneLoaded.AddListener(this, &OnSceneLoadedState::OnSceneLoaded);
}

// arScene is not touched, so the AR scene can still be opened after a reset.
void OnSceneLoadedState::Reset() {
    onSceneLoadState = GameStates::Start;
    onARLoadType = ARRig::ARType::Experience;
    experienceCollectable = nullptr;
    forceLoadARExperience = nullptr;
    loadBossExtraCollectable = false;
}

// The completion handler captures a copy of the scene key and not this component, so the error
// text does not depend on the component still being there.
void OnSceneLoadedState::ChangeToARCollectableScene(DataAssets::ARExperience* experience,
                                                    bool extraBossCollectable) {
    experienceCollectable = experience;
    onARLoadType = ARRig::ARType::Collectable;
    loadBossExtraCollectable = extraBossCollectable;
    // Through the content bundles, ahead of the downloads still running; the operation is not kept.
    Utils::BackgroundDownloader::Bundles()
        .LoadScene(arScene, engine::LoadSceneMode::Single, true, kARSceneLoadPriority)
        .OnCompleted([key = arScene.key](const engine::ContentOperation<engine::Scene>& load) {
            if (!load.succeeded())
                engine::Log::Error("Cannot load the AR scene " + key + ", Error: " + load.error());
        });
}

void OnSceneLoadedState::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    engine::Log::Message("OnSceneLoaded: " + scene.name());
    engine::Log::Message(engine::EnumName(mode));
    // The other fields survive this load: a GameStates::Map set beforehand is still there when
    // UIManager picks the first screen.
    if (scene.buildIndex() == 0)
        forceLoadARExperience = nullptr;
}

} // namespace Tovik::Managers
