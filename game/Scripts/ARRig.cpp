#include "game/Scripts/ARRig.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"

void ARRig::RegisterEnums(engine::TypeRegistry& r) {
    r.Enum<ARMode>("ARRig.ARMode")
        .Value("PlanePlacement", ARMode::PlanePlacement)
        .Value("ARLoaction", ARMode::ARLoaction)
        .Value("PlaceOnWater", ARMode::PlaceOnWater)
        .Value("None", ARMode::None);
    r.Enum<ARType>("ARRig.ARType")
        .Value("Experience", ARType::Experience)
        .Value("Collectable", ARType::Collectable);
}

void ARRig::Register(engine::TypeRegistry& r) {
    r.Component<ARRig>("ARRig")
        .Field("beamWeapon", &ARRig::beamWeapon)
        .Method("ReturnToMap", &ARRig::ReturnToMap);
}

Tovik::DataAssets::ARExperience* ARRig::GetExperience() const {
    return nearest.Get();
}

void ARRig::ReturnToMap() {
    using Tovik::Managers::OnSceneLoadedState;
    if (OnSceneLoadedState::instance)
        OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::Map;
    else
        engine::Log::Error("There is no scene state; the start scene waits for its start button.");
    engine::Engine::Current().LoadScene(0);
}
