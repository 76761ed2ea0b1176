/*
 * Looks up the controller afresh on each enable, binds the button's click to GoBack while the
 * component is enabled, and forwards the click to that controller.
 */
#include "game/Scripts/ARSession/ReturnToMapFromAR.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/Scripts/ARRig.h"

void ReturnToMapFromAR::Register(engine::TypeRegistry& r) {
    r.Component<ReturnToMapFromAR>("ReturnToMapFromAR")
        .Field("goBackButton", &ReturnToMapFromAR::goBackButton);
}

void ReturnToMapFromAR::OnEnable() {
    rig_ = engine::Engine::FindFirstObjectByType<ARRig>();
    // Removed in OnDisable.
    if (goBackButton)
        goBackButton->onClick.AddListener(this, &ReturnToMapFromAR::GoBack);
}

void ReturnToMapFromAR::OnDisable() {
    if (goBackButton)
        goBackButton->onClick.RemoveAllListeners();
}

void ReturnToMapFromAR::GoBack() {
    // Tested at the click, so a controller that was not found, or has been destroyed since, costs
    // an error line and not a null call.
    if (!rig_) {
        engine::Log::Error("There is no AR session controller in this scene; \"" + gameObject().name() +
                           "\" cannot return to the map.");
        return;
    }
    rig_->ReturnToMap();
}
