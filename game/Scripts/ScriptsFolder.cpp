/*
 * Gathers the registrations of the folder's components into one call, passing the same registry to
 * each class in turn.
 */
#include "game/Scripts/ScriptsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/CopyTransform.h"
#include "game/Scripts/PlayerController.h"
#include "game/Scripts/PlayerModelAnimations.h"
#include "game/Scripts/SetAnalyticsEnabled.h"
#include "game/Scripts/SetSkybox.h"
#include "game/Scripts/ShareButton.h"

void RegisterScriptsFolder(engine::TypeRegistry& registry) {
    // ARRig takes two calls here: its enums are registered separately, ahead of the component
    // itself.
    ARRig::RegisterEnums(registry);
    ARRig::Register(registry);
    CopyTransform::Register(registry);
    PlayerController::Register(registry);
    PlayerModelAnimations::Register(registry);
    SetAnalyticsEnabled::Register(registry);
    SetSkybox::Register(registry);
    ShareButton::Register(registry);
}
