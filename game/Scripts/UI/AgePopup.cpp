/*
 * Asks the age question whenever the component is enabled, whatever is stored: nothing here reads
 * "age_accepted" back. Both answers hide the pop-up, and popup must be set before enabling.
 */
#include "game/Scripts/UI/AgePopup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/device/SettingsStore.h"

void AgePopup::Register(engine::TypeRegistry& r) {
    r.Component<AgePopup>("AgePopup")
        .Field("popup", &AgePopup::popup)
        .Method("OnContinue", &AgePopup::OnContinue)
        .Method("OnQuit", &AgePopup::OnQuit);
}

void AgePopup::OnEnable() {
    popup->SetActive(true);
}

void AgePopup::OnContinue() {
    engine::SettingsStore::SetString("age_accepted", "true");
    popup->SetActive(false);
}

void AgePopup::OnQuit() {
    popup->SetActive(false);
    engine::AppInfo::Quit();
}
