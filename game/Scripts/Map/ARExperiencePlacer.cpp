/*
 * Checks on waking that the global settings hold a non-empty experience list and logs an error
 * otherwise; the method it registers does nothing.
 */
#include "game/Scripts/Map/ARExperiencePlacer.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"

namespace Tovik::AR {

void ARExperiencePlacer::Register(engine::TypeRegistry& r) {
    r.Component<ARExperiencePlacer>("ARExperiencePlacer")
        .Method("RefreshExperiences", &ARExperiencePlacer::RefreshExperiences);
}

void ARExperiencePlacer::Awake() {
    const GlobalSettings* settings = GlobalSettings::instance.Get();
    // The order matters: each pointer is tested before the next condition reads through it.
    if (!settings || !settings->aRExperienceList || settings->aRExperienceList->Experiences().empty())
        engine::Log::Error("no Experiences  found for spawning.");
}

} // namespace Tovik::AR
