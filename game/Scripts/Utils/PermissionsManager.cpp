/*
 * Drives the flow as a loop between requests, stored states and events. A prompt method sends a
 * request, the answer is stored, and a grant raises an event whose listener moves on to the camera
 * or to "login". A denial shows its panel and goes through AskForPermission, which arms
 * shouldRestartFlow, so the next return to the foreground checks again. Code that raises a grant
 * event stores the state first, because the listeners decide from the stored values.
 */
#include "game/Scripts/Utils/PermissionsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/PermissionService.h"
#include "engine/device/SettingsStore.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Utils/PermissionCommunicator.h"

namespace Tovik::Utils {

void PermissionsManager::Register(engine::TypeRegistry& r) {
    r.Enum<PermissionType>("PermissionsManager.PermissionType")
        .Value("location", PermissionType::location)
        .Value("camera", PermissionType::camera);
    r.Component<PermissionsManager>("PermissionsManager")
        .Field("uiManager", &PermissionsManager::uiManager)
        .Field("requestLocationPanel", &PermissionsManager::requestLocationPanel)
        .Field("requestCameraPanel", &PermissionsManager::requestCameraPanel)
        .Field("deniedLocationPanel", &PermissionsManager::deniedLocationPanel)
        .Field("deniedCameraPanel", &PermissionsManager::deniedCameraPanel)
        .Field("shouldRestartFlow", &PermissionsManager::shouldRestartFlow)
        .Field("activeType", &PermissionsManager::activeType)
        .Field("locationGrantStatus", &PermissionsManager::locationGrantStatus)
        .Field("cameraGrantStatus", &PermissionsManager::cameraGrantStatus)
        .Method("StartNativeLocationPrompt", &PermissionsManager::StartNativeLocationPrompt)
        .Method("StartNativeCameraPrompt", &PermissionsManager::StartNativeCameraPrompt)
        .Method("OnLocationGranted", &PermissionsManager::OnLocationGranted)
        .Method("OnCameraGranted", &PermissionsManager::OnCameraGranted)
        .Method("DisableAllPanels", &PermissionsManager::DisableAllPanels);
}

std::string PermissionsManager::GetPermissionKey(PermissionType type) {
    switch (type) {
    case PermissionType::location:
        return LOCATION_PREF_KEY;
    case PermissionType::camera:
        return CAMERA_PREF_KEY;
    }
    return {};
}

// The listeners are attached before anything can raise the events. When both states are already
// stored as granted, the flow is skipped by direct calls and neither event is raised.
void PermissionsManager::Awake() {
    uiManager = engine::Engine::FindFirstObjectByType<UI::UIManager>();
    locationGrantStatus.AddListener(this, &PermissionsManager::OnLocationGranted);
    cameraGrantStatus.AddListener(this, &PermissionsManager::OnCameraGranted);
    if (PermissionsAlreadyGranted()) {
        DisableAllPanels();
        OpenLogin();
    }
}

void PermissionsManager::OpenLogin() {
    uiManager->LoadPanelFromName("login", true, false);
}

// The app returns to the foreground with a resume and a regained focus; the re-check is the same for
// both, and the first one clears shouldRestartFlow unless the permission is still denied.
void PermissionsManager::OnApplicationPause(bool paused) {
    // A resume arrives as paused == false. The flag keeps an ordinary return, with no denial
    // pending, from raising grant events again.
    if (!paused && shouldRestartFlow)
        AskForPermission(activeType);
}

void PermissionsManager::OnApplicationFocus(bool focused) {
    if (focused && shouldRestartFlow)
        AskForPermission(activeType);
}

void PermissionsManager::StartNativeLocationPrompt() {
    RequestPermissionAndroid(PermissionType::location);
}

void PermissionsManager::StartNativeCameraPrompt() {
    RequestPermissionAndroid(PermissionType::camera);
}

void PermissionsManager::RequestPermissionAndroid(PermissionType type) {
    // Any type other than the two leaves the name null, and the method ends before it touches the
    // in-flight flag or activeType.
    const char* name = type == PermissionType::location ? PermissionCommunicator::kLocation
                       : type == PermissionType::camera ? PermissionCommunicator::kCamera
                                                        : nullptr;
    if (!name)
        return;
    // One request at a time: a second tap on "Allow" while the system asks is not a second request.
    if (requestInFlight_)
        return;
    // Set before the request is sent, so that an answer arriving during the Request call clears it
    // last and does not leave it stuck at true.
    requestInFlight_ = true;
    // A return from the system settings re-checks the permission last asked for.
    activeType = type;
    // The answer may come after this component is gone. The lambdas hold a Ref and test it before
    // use, where a captured this could dangle.
    engine::Ref<PermissionsManager> self = this;
    auto granted = [self](const std::string& n) {
        if (!self)
            return;
        // Cleared before the handler runs, because the handler may send the next request. A
        // location grant can lead through OnLocationGranted to a camera request, which would be
        // dropped if the flag were still set.
        self->requestInFlight_ = false;
        self->PermissionCallbacks_PermissionGranted(n);
    };
    auto denied = [self](const std::string& n) {
        if (!self)
            return;
        self->requestInFlight_ = false;
        self->PermissionCallbacks_PermissionDenied(n);
    };
    // The last two outcomes share one handler, so both are stored as denied and shown with the
    // same panel.
    engine::PermissionService::Request(name, granted, denied, denied);
}

void PermissionsManager::PermissionCallbacks_PermissionGranted(const std::string& permissionName) {
    if (permissionName == PermissionCommunicator::kLocation) {
        // The camera panel is only the starting point here. The event comes last, and its listener
        // may replace the panel with "login" when the camera is already stored as granted.
        SetActiveUIPanel(requestCameraPanel.Get());
        SavePermissionState(PermissionType::location, PERM_GRANTED);
        locationGrantStatus.Invoke(true);
    } else if (permissionName == PermissionCommunicator::kCamera) {
        SavePermissionState(PermissionType::camera, PERM_GRANTED);
        cameraGrantStatus.Invoke(true); // OnCameraGranted hides the panels and opens "login"
    }
}

void PermissionsManager::PermissionCallbacks_PermissionDenied(const std::string& permissionName) {
    if (permissionName == PermissionCommunicator::kLocation) {
        activeType = PermissionType::location;
        SetActiveUIPanel(deniedLocationPanel.Get());
        SavePermissionState(PermissionType::location, PERM_DENIED);
        // Must follow the save, since it reads the stored state back. With -1 stored and the
        // system still refusing, it sets shouldRestartFlow; if the system now reports a grant, the
        // state becomes 1 and the grant event is raised at once.
        AskForPermission(PermissionType::location);
    } else if (permissionName == PermissionCommunicator::kCamera) {
        activeType = PermissionType::camera;
        SetActiveUIPanel(deniedCameraPanel.Get());
        SavePermissionState(PermissionType::camera, PERM_DENIED);
        AskForPermission(PermissionType::camera);
    }
}

// Corrects only a decision that the system contradicts: 1 with no grant becomes -1, and -1 with a
// grant becomes 1. A stored 0 stays 0 even when the system reports a grant, so an undecided
// permission is settled only by the answer to a request.
bool PermissionsManager::SyncPermissionCache(PermissionType type) {
    const int stored = GetPermissionState(type);
    const bool granted = PermissionCommunicator::IsPermissionGranted(type);
    if (stored == PERM_GRANTED && !granted)
        SavePermissionState(type, PERM_DENIED);
    else if (stored == PERM_DENIED && granted)
        SavePermissionState(type, PERM_GRANTED);
    return granted;
}

void PermissionsManager::AskForPermission(PermissionType type) {
    // Disarmed first and armed again only by a denied state. The second of the two foreground
    // callbacks therefore does nothing once the first has found a grant. An undecided state, 0,
    // neither arms the flag nor raises an event.
    shouldRestartFlow = false;
    SyncPermissionCache(type);
    const int state = GetPermissionState(type);
    if (state == PERM_DENIED) {
        shouldRestartFlow = true;
    } else if (state == PERM_GRANTED) {
        if (type == PermissionType::camera)
            cameraGrantStatus.Invoke(true);
        else
            locationGrantStatus.Invoke(true);
    }
}

bool PermissionsManager::PermissionsAlreadyGranted() const {
    return GetPermissionState(PermissionType::location) == PERM_GRANTED &&
           GetPermissionState(PermissionType::camera) == PERM_GRANTED;
}

int PermissionsManager::GetPermissionState(PermissionType type) const {
    return engine::SettingsStore::GetInt(GetPermissionKey(type), 0);
}

void PermissionsManager::SavePermissionState(PermissionType type, int value) {
    engine::SettingsStore::SetInt(GetPermissionKey(type), value);
    engine::SettingsStore::Save();
}

// A null panel is allowed and leaves all four hidden.
void PermissionsManager::SetActiveUIPanel(engine::GameObject* panel) {
    DisableAllPanels();
    if (panel)
        panel->SetActive(true);
}

void PermissionsManager::DisableAllPanels() {
    // The list holds the addresses of the Ref fields, so a panel that was not assigned is tested
    // and skipped.
    for (auto* panel : {&requestLocationPanel, &requestCameraPanel, &deniedLocationPanel, &deniedCameraPanel})
        if (*panel)
            (*panel)->SetActive(false);
}

void PermissionsManager::OnLocationGranted(bool granted) {
    if (!granted)
        return;
    // Location leads on to the camera. A camera stored as granted goes straight to "login"; one the
    // system reports granted but not stored yet is asked for, which the system answers without a
    // dialog, so that its state is stored by the answer as every decision is.
    if (GetPermissionState(PermissionType::camera) == PERM_GRANTED)
        OnCameraGranted(true);
    else if (PermissionCommunicator::IsCameraPermissionGranted())
        RequestPermissionAndroid(PermissionType::camera);
    else
        SetActiveUIPanel(requestCameraPanel.Get());
}

// Reached through the camera event, and directly from OnLocationGranted when the camera is already
// stored as granted; in that second case cameraGrantStatus is not raised.
void PermissionsManager::OnCameraGranted(bool granted) {
    if (!granted)
        return;
    DisableAllPanels();
    OpenLogin();
}

} // namespace Tovik::Utils
