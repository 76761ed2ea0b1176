#include "game/Scripts/ARRig.h"

#include "engine/core/TypeRegistry.h"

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
