/*
 * Hands the registry to each component of the folder in turn, so that their fields and bound
 * methods can be reached by name.
 */
#include "game/Scripts/ARSession/ARSessionFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/ARSession/ARPreview.h"
#include "game/Scripts/ARSession/BasicARRig.h"
#include "game/Scripts/ARSession/PlaneSizeEvent.h"
#include "game/Scripts/ARSession/ReturnToMapFromAR.h"

void RegisterARSessionFolder(engine::TypeRegistry& registry) {
    PlaneSizeEvent::Register(registry);
    ARPreview::Register(registry);
    Tovik::Managers::BasicARRig::Register(registry);
    ReturnToMapFromAR::Register(registry);
}
