/*
 * Publishes the settings component through a static reference, claimed on enabling and held for
 * the run.
 */
#include "game/Scripts/Managers/GlobalSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

namespace Tovik {

void GlobalSettings::Register(engine::TypeRegistry& r) {
    r.Component<GlobalSettings>("GlobalSettings")
        .Field("overideToPromo", &GlobalSettings::overideToPromo)
        .Field("aRExperienceList", &GlobalSettings::aRExperienceList)
        .Field("experiencePopupScanDistance", &GlobalSettings::experiencePopupScanDistance);
}

// The result of the claim is not needed, because no set-up follows that a losing copy would have
// to skip.
void GlobalSettings::OnEnable() {
    Utils::ClaimSingleton(instance, this, Utils::SingletonLifetime::Run,
                          Utils::SingletonCopy::RemovesComponent);
}

} // namespace Tovik
