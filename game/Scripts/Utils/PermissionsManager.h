#pragma once
// The permission flow of the "permissions" screen: it shows one of the screen's four panels, starts
// the system's permission requests, remembers each decision in the settings store ("LocationPermission"
// and "CameraPermission": 1 granted, -1 denied, absent or 0 not decided), re-checks a denied permission
// when the app returns to the foreground, and opens "login" once both are granted. One request is
// sent at a time.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string>

namespace Tovik::UI {
class UIManager;
}

namespace Tovik::Utils {

enum class PermissionType { location = 0, camera = 1 };

class PermissionsManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    static constexpr const char* LOCATION_PREF_KEY = "LocationPermission";
    static constexpr const char* CAMERA_PREF_KEY = "CameraPermission";
    static constexpr int PERM_GRANTED = 1;
    static constexpr int PERM_DENIED = -1;

    engine::Ref<UI::UIManager> uiManager;
    engine::Ref<engine::GameObject> requestLocationPanel;
    engine::Ref<engine::GameObject> requestCameraPanel;
    engine::Ref<engine::GameObject> deniedLocationPanel;
    engine::Ref<engine::GameObject> deniedCameraPanel;
    /// Re-check a permission when the app returns to the foreground.
    bool shouldRestartFlow = false;
    /// The type re-checked on return: the one last requested or denied.
    PermissionType activeType = PermissionType::location;
    /// Raised with true when location is found granted.
    engine::Event<bool> locationGrantStatus;
    /// Raised with true when the camera is found granted.
    engine::Event<bool> cameraGrantStatus;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void StartNativeLocationPrompt();
    void StartNativeCameraPrompt();
    /// Asks the system for the type's permission; the answer comes later to the callbacks below.
    void RequestPermissionAndroid(PermissionType type);
    void PermissionCallbacks_PermissionGranted(const std::string& permissionName);
    void PermissionCallbacks_PermissionDenied(const std::string& permissionName);
    /// Re-checks one type against the system; never opens the system dialog.
    void AskForPermission(PermissionType type);
    /// Brings the stored state in line with the system; returns whether the system reports it granted.
    bool SyncPermissionCache(PermissionType type);
    /// Both stored states are 1 (the system is not asked).
    bool PermissionsAlreadyGranted() const;
    /// The stored state, 0 when absent.
    int GetPermissionState(PermissionType type) const;
    /// Stores the state and saves the store at once.
    void SavePermissionState(PermissionType type, int value);
    /// Hides the four panels, then shows `panel`.
    void SetActiveUIPanel(engine::GameObject* panel);
    void DisableAllPanels();
    /// The listener of locationGrantStatus: leads on to the camera request, or to "login" when the
    /// camera is granted already. It stores nothing itself.
    void OnLocationGranted(bool granted);
    /// The listener of cameraGrantStatus: hides the panels and opens "login", after a grant and after a
    /// re-check that finds the camera granted on returning from the system settings alike.
    void OnCameraGranted(bool granted);

    static std::string GetPermissionKey(PermissionType type);

private:
    void OpenLogin();

    /// A request waits for the system's answer; further requests are not sent meanwhile.
    bool requestInFlight_ = false;
};

} // namespace Tovik::Utils
