#include "game/GameModule.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/UserManager.h"

void RegisterGameTypes(engine::TypeRegistry& registry) {
    engine::RegisterCoreTypes(registry);
    engine::RegisterRenderTypes(registry);
    engine::RegisterUiTypes(registry);
    ARRig::RegisterEnums(registry);
    Tovik::DataAssets::ARExperience::Register(registry);
    Tovik::DataAssets::ARExperienceList::Register(registry);
    Tovik::GlobalSettings::Register(registry);
    Tovik::Managers::OnSceneLoadedState::Register(registry);
    Tovik::User::UserManager::Register(registry);
}
