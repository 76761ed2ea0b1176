#include "game/Scripts/UI/UIFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/UI/AgePopup.h"
#include "game/Scripts/UI/AssetReleaseOnDestroy.h"
#include "game/Scripts/UI/ButtonChangeUIScreen.h"
#include "game/Scripts/UI/ChangeUIScreen.h"
#include "game/Scripts/UI/SafetyNotice.h"

void RegisterUIFolder(engine::TypeRegistry& registry) {
    ButtonChangeUIScreen::Register(registry);
    ChangeUIScreen::Register(registry);
    AssetReleaseOnDestroy::Register(registry);
    AgePopup::Register(registry);
    SafetyNotice::Register(registry);
}
