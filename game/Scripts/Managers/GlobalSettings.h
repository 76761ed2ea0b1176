#pragma once
// The persistent settings component through which every part of the game reaches the catalogue and
// the scan distance. The first instance to be enabled holds for the whole run; a later copy (the start
// scene is loaded again on every return from AR) removes itself and leaves its object alone.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"

namespace Tovik {

class GlobalSettings : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The live settings; absent before the first is enabled or once it is destroyed.
    static inline engine::Ref<GlobalSettings> instance;

    /// When set, starting a scan opens build index 1 instead of the AR scene.
    bool overideToPromo = false;
    /// The catalogue in use.
    engine::Ref<DataAssets::ARExperienceList> aRExperienceList;
    /// The in-range distance to an experience, in metres: the map counts a player within it when the
    /// distance is at most this value; the AR plane gate needs strictly less.
    float experiencePopupScanDistance = 55;

    void OnEnable() override;
};

} // namespace Tovik
