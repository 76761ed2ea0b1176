#include "game/Scripts/Managers/GlobalSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"

namespace Tovik {

void GlobalSettings::Register(engine::TypeRegistry& r) {
    r.Component<GlobalSettings>("GlobalSettings")
        .Field("overideToPromo", &GlobalSettings::overideToPromo)
        .Field("aRExperienceList", &GlobalSettings::aRExperienceList)
        .Field("experiencePopupScanDistance", &GlobalSettings::experiencePopupScanDistance);
}

void GlobalSettings::OnEnable() {
    if (instance) {
        engine::Engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::Engine::DontDestroyOnLoad(&gameObject());
}

} // namespace Tovik
