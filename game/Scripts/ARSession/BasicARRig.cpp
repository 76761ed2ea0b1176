/*
 * Drives two pop-ups and a prompt text through scanning, loading and placed content. Awake shows
 * the scan prompt and starts a delayed call that swaps its text; LoadARContent cancels that call
 * and shows the loading pop-up; ContentPlaced takes a load that has already finished, instantiates
 * it and hides both pop-ups. The delayed call is shared state: loading and disabling both kill it.
 */
#include "game/Scripts/ARSession/BasicARRig.h"

#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/Utils/NetworkChecker.h"

namespace Tovik::Managers {

namespace {
// Skips an unset reference, so callers can switch pop-ups without testing each one.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}
} // namespace

void BasicARRig::Register(engine::TypeRegistry& r) {
    r.Component<BasicARRig>("BasicARRig")
        .Field("aREnvironmentProbeManager", &BasicARRig::aREnvironmentProbeManager)
        .Field("backToMapButton", &BasicARRig::backToMapButton)
        .Field("loadedARAsset", &BasicARRig::loadedARAsset)
        .Field("scanningPopup", &BasicARRig::scanningPopup)
        .Field("loadingPopup", &BasicARRig::loadingPopup)
        .Field("verticalLayout", &BasicARRig::verticalLayout)
        .Field("scanningTextComp", &BasicARRig::scanningTextComp)
        .Field("scanningText", &BasicARRig::scanningText)
        .Field("scanTimeoutText", &BasicARRig::scanTimeoutText)
        .Method("ReturnToMap", &BasicARRig::ReturnToMap)
        .Method("LoadARContent", &BasicARRig::LoadARContent);
}

void BasicARRig::Awake() {
    // The descriptor may be null, so it is tested before its flag is read; a null one is logged as
    // no support.
    if (aREnvironmentProbeManager)
        engine::Log::Message(aREnvironmentProbeManager->descriptor() &&
                                     aREnvironmentProbeManager->descriptor()->supportsEnvironmentTexture
                                 ? "Device support environtment texture"
                                 : "Device does not support environtment texture");
    // Removed in OnDisable.
    if (backToMapButton)
        backToMapButton->onClick.AddListener(this, &BasicARRig::ReturnToMap);
    SetShown(scanningPopup, true);
    SetShown(loadingPopup, false);
    // The layout sits at the bottom while scanning, moves to the middle while loading and returns
    // to the bottom once content is placed.
    if (verticalLayout)
        verticalLayout->childAlignment = engine::TextAnchor::LowerCenter;
    if (scanningTextComp)
        scanningTextComp->SetText(scanningText);
    // The callback captures this, so the call is tied to the component with SetTarget as well as
    // killed in OnDisable; it must not run on a destroyed component.
    delayShowTimeoutText = engine::Tweens::DelayedCall(20, [this] {
                               if (scanningTextComp)
                                   scanningTextComp->SetText(scanTimeoutText);
                           }).SetTarget(this);
}

// Awake runs once, so enabling the component again brings back neither the click listener nor the
// time-out.
void BasicARRig::OnDisable() {
    delayShowTimeoutText.Kill();
    if (backToMapButton)
        backToMapButton->onClick.RemoveAllListeners();
}

void BasicARRig::ReturnToMap() {
    // The same return as the full controller's; it reads nothing of the controller.
    ARRig::LoadMap();
}

void BasicARRig::LoadARContent(int index) {
    (void)index;
    SetShown(scanningPopup, false);
    SetShown(loadingPopup, true);
    if (verticalLayout)
        verticalLayout->childAlignment = engine::TextAnchor::MiddleCenter;
    // A call left pending could still replace the prompt text after loading has begun.
    delayShowTimeoutText.Kill();
    SetShown(scanningPopup, false);
    StartRoutine(NetworkChecker::CheckInternet(nullptr));
}

void BasicARRig::ContentPlaced(const Tovik::Utils::TemplateLoad& load) {
    // A load that succeeded with a null template counts as a failure too, so Instantiate below has
    // a template to work on.
    if (!load.succeeded() || !load.Result()) {
        engine::Log::Error("Cannot download asset, Error: " + load.error());
        return;
    }
    engine::GameObject* root = engine::Engine::Current().CreateGameObject("Loaded AR Content");
    loadedARAsset = load.Result()->Instantiate(&root->transform());
    SetShown(scanningPopup, false);
    SetShown(loadingPopup, false);
    if (verticalLayout)
        verticalLayout->childAlignment = engine::TextAnchor::LowerCenter;
}

} // namespace Tovik::Managers
