/*
 * Hands one type registry to the Register function of each UI class included here, one call per
 * class. A further component needs both its include and its call, or this function does not make
 * it known to the registry.
 */
#include "game/Scripts/UI/UIFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/UI/AgePopup.h"
#include "game/Scripts/UI/ARExperienceIcon.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"
#include "game/Scripts/UI/ButtonChangeUIScreen.h"
#include "game/Scripts/UI/ChangeUIScreen.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/Scripts/UI/SafetyNotice.h"

void RegisterUIFolder(engine::TypeRegistry& registry) {
    ButtonChangeUIScreen::Register(registry);
    ChangeUIScreen::Register(registry);
    AssetReleaseOnDestroy::Register(registry);
    AgePopup::Register(registry);
    Tovik::AR::ARExperienceIcon::Register(registry);
    MapScreenUI::Register(registry);
    SafetyNotice::Register(registry);
}
