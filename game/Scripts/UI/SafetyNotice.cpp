/*
 * Shows a notice in place of another object until the agree button is clicked, then swaps the two
 * and stores that it was seen. The stored key is written here but not read: enabling the component
 * opens the notice whatever the store holds.
 */
#include "game/Scripts/UI/SafetyNotice.h"

#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/ui/Button.h"

void SafetyNotice::Register(engine::TypeRegistry& r) {
    r.Component<SafetyNotice>("SafetyNotice")
        .Field("agreeButton", &SafetyNotice::agreeButton)
        .Field("objectToDisable", &SafetyNotice::objectToDisable)
        .Field("objectToEnable", &SafetyNotice::objectToEnable)
        .Method("CloseNotice", &SafetyNotice::CloseNotice);
}

// All three references must be set before the component is enabled, as they are used without a
// test.
void SafetyNotice::OnEnable() {
    agreeButton->onClick.AddListener(this, &SafetyNotice::CloseNotice);
    objectToDisable->SetActive(true);
    objectToEnable->SetActive(false);
}

void SafetyNotice::CloseNotice() {
    engine::SettingsStore::SetString("seen-safty-notice", "True");
    objectToDisable->SetActive(false);
    objectToEnable->SetActive(true);
}
