/*
 * Walks the permissions screen through location, then camera, then login, with a simulated
 * permission service giving the system's answers. A typical test opens the screen, prepares or
 * sends an answer, runs a frame so that it arrives, and then compares the stored value, the
 * visible panel and the grant events. Login is recognised by the line logged when its panel is
 * loaded. The stored values are 1 for granted and -1 for denied, and returning to the app can turn
 * a denial into a grant.
 */
#include "engine/device/PermissionService.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Utils/PermissionsManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using Tovik::UI::UIManager;
using Tovik::Utils::PermissionsManager;
using Tovik::Utils::PermissionType;
using Answer = PermissionService::Answer;

namespace {

constexpr const char* kLocation = PermissionService::kFineLocation;
constexpr const char* kCamera = PermissionService::kCamera;

class Permissions : public testing_support::GameTest {
protected:
    Permissions() { AddUIManager(); }
    // The screen manager is added again after the restart, so that the flow can still reach the
    // login screen.
    void Restart() override {
        GameTest::Restart();
        AddUIManager();
    }

    /// The screen manager, knowing the login screen.
    void AddUIManager() {
        GameObject* managerObject = GameObject::Create("UIManager");
        UIManager* manager = managerObject->AddComponent<UIManager>();
        Tovik::data::UIPanel login;
        login.panelName = "login";
        login.panelObjectReference.key = "screens/login";
        manager->uiElements.push_back(login);
    }

    /// The "permissions" screen as its content builds it: the location request panel shows first.
    PermissionsManager* OpenScreen() {
        GameObject* screen = GameObject::Create("PermissionsScreen");
        // Inactive while it is wired, so the component first becomes active with all four panels
        // set.
        screen->SetActive(false);
        auto* pm = screen->AddComponent<PermissionsManager>();
        GameObject* panels[4];
        const char* names[] = {"RequestLocation", "RequestCamera", "DeniedLocation", "DeniedCamera"};
        for (int i = 0; i < 4; ++i) {
            panels[i] = GameObject::Create(names[i]);
            panels[i]->transform().SetParent(&screen->transform());
            panels[i]->SetActive(i == 0);
        }
        pm->requestLocationPanel = panels[0];
        pm->requestCameraPanel = panels[1];
        pm->deniedLocationPanel = panels[2];
        pm->deniedCameraPanel = panels[3];
        screen->SetActive(true);
        return pm;
    }
    // activeSelf reads the panel's own switch, not that of its parents; a panel that isn't found
    // counts as not shown.
    bool Shown(const char* name) {
        GameObject* go = Engine::Find("PermissionsScreen/" + std::string(name));
        return go && go->activeSelf();
    }
    // Gives 0 when nothing is stored, so 0 also stands for a permission not yet decided.
    int Stored(const char* key) { return SettingsStore::GetInt(key, 0); }
};

TEST_F(Permissions, BothStoredAsGrantedGoesStraightToLoginWithoutAskingTheSystem) {
    SettingsStore::SetInt("LocationPermission", 1);
    SettingsStore::SetInt("CameraPermission", 1);
    OpenScreen();
    EXPECT_TRUE(log.Contains("Loading Panel: login"));
    EXPECT_FALSE(Shown("RequestLocation"));
    Frames(2);
    EXPECT_TRUE(PermissionService::PendingRequests().empty());
}

TEST_F(Permissions, GrantingLocationLeadsOnToTheCameraAndGrantingTheCameraToLogin) {
    PermissionsManager* pm = OpenScreen();
    bool locationRaised = false;
    pm->locationGrantStatus.AddListener([&](bool granted) { locationRaised = granted; });
    PermissionService::SetNextAnswer(kLocation, Answer::Granted);
    pm->StartNativeLocationPrompt();
    Frames(1);
    EXPECT_EQ(Stored("LocationPermission"), 1);
    EXPECT_TRUE(locationRaised);
    EXPECT_TRUE(Shown("RequestCamera"));
    // Login must not be loaded yet, or the same check after the camera's answer would prove
    // nothing.
    EXPECT_FALSE(log.Contains("Loading Panel: login"));

    PermissionService::SetNextAnswer(kCamera, Answer::Granted);
    pm->StartNativeCameraPrompt();
    Frames(1);
    EXPECT_EQ(Stored("CameraPermission"), 1);
    EXPECT_TRUE(log.Contains("Loading Panel: login"));
    EXPECT_FALSE(Shown("RequestCamera"));
}

TEST_F(Permissions, ACameraAlreadyGrantedIsAnsweredWithoutADialogAfterTheLocationGrant) {
    PermissionService::SetState(kCamera, true);
    PermissionsManager* pm = OpenScreen();
    bool cameraRaised = false;
    pm->cameraGrantStatus.AddListener([&](bool granted) { cameraRaised = granted; });
    PermissionService::SetNextAnswer(kLocation, Answer::Granted);
    pm->StartNativeLocationPrompt();
    // One frame brings the location answer; the camera is requested only after it, so its answer
    // gets a frame of its own.
    Frames(2);
    EXPECT_TRUE(log.Contains("Loading Panel: login"));
    EXPECT_FALSE(Shown("RequestCamera"));
    EXPECT_EQ(Stored("CameraPermission"), 1); // stored by the answer to its request
    EXPECT_TRUE(cameraRaised);
}

TEST_F(Permissions, ADoubleTapOnAllowSendsOneRequest) {
    PermissionsManager* pm = OpenScreen();
    int answers = 0;
    pm->locationGrantStatus.AddListener([&](bool) { ++answers; });
    const std::string waiting = "Permission android.permission.ACCESS_FINE_LOCATION requested";
    // No answer is prepared, so the first request stays open and the second tap falls while it is
    // waiting.
    pm->StartNativeLocationPrompt();
    pm->StartNativeLocationPrompt();
    EXPECT_EQ(log.Count(waiting), 1);
    ASSERT_TRUE(PermissionService::AnswerPending(kLocation, Answer::Denied));
    Frames(1);
    EXPECT_EQ(Stored("LocationPermission"), -1);
    pm->StartNativeLocationPrompt(); // answered: the next tap asks again
    EXPECT_EQ(log.Count(waiting), 2);
    PermissionService::AnswerPending(kLocation, Answer::Granted);
    Frames(1);
    // Two answers came but only one event: the grant raises it, the denial does not.
    EXPECT_EQ(answers, 1);
}

TEST_F(Permissions, ADenialShowsItsPanelStoresMinusOneAndArmsTheReCheck) {
    struct Case {
        const char* name;
        Answer answer;
        const char* key;
        const char* panel;
    };
    for (Case c : {Case{kCamera, Answer::Denied, "CameraPermission", "DeniedCamera"},
                   Case{kCamera, Answer::DeniedForGood, "CameraPermission", "DeniedCamera"},
                   Case{kLocation, Answer::Denied, "LocationPermission", "DeniedLocation"}}) {
        Restart();
        // Without this the second camera round would start with the first one's -1 stored, and the
        // check below could pass with no answer.
        SettingsStore::DeleteAll();
        PermissionsManager* pm = OpenScreen();
        PermissionService::SetNextAnswer(c.name, c.answer);
        // The names are compared as text; two const char pointers would compare addresses.
        pm->RequestPermissionAndroid(std::string(c.name) == kCamera ? PermissionType::camera
                                                                    : PermissionType::location);
        Frames(1);
        EXPECT_TRUE(Shown(c.panel)) << c.panel;
        EXPECT_EQ(Stored(c.key), -1);
        EXPECT_TRUE(pm->shouldRestartFlow);
        Engine::DestroyImmediate(&pm->gameObject());
    }
}

TEST_F(Permissions, GrantedLaterInTheSystemSettingsIsFoundOnReturningToTheApp) {
    PermissionsManager* pm = OpenScreen();
    bool locationRaised = false;
    pm->locationGrantStatus.AddListener([&](bool granted) { locationRaised = granted; });
    PermissionService::SetNextAnswer(kLocation, Answer::Denied);
    pm->StartNativeLocationPrompt();
    Frames(1);
    ASSERT_EQ(Stored("LocationPermission"), -1);

    PermissionService::SetState(kLocation, true); // the player went to the settings
    // A pause of false is the return to the foreground. No frame runs before the checks, so the
    // re-check must finish within this call.
    engine->SendApplicationPause(false);
    EXPECT_EQ(Stored("LocationPermission"), 1);
    EXPECT_TRUE(locationRaised);
    EXPECT_FALSE(pm->shouldRestartFlow);
    EXPECT_TRUE(Shown("RequestCamera"));
}

TEST_F(Permissions, AReturnReChecksThePermissionLastDenied) {
    PermissionsManager* pm = OpenScreen();
    PermissionService::SetNextAnswer(kLocation, Answer::Granted);
    pm->StartNativeLocationPrompt();
    Frames(1);
    PermissionService::SetNextAnswer(kCamera, Answer::Denied);
    pm->StartNativeCameraPrompt();
    Frames(1);
    ASSERT_EQ(Stored("CameraPermission"), -1);
    PermissionService::SetState(kCamera, true); // turned on in the system settings
    // Regaining focus leads to the same re-check as the end of a pause. Location was already
    // granted, so the permission looked up has to be the camera, the one last refused.
    engine->SendApplicationFocus(true);
    EXPECT_EQ(Stored("CameraPermission"), 1);
    EXPECT_TRUE(log.Contains("Loading Panel: login")); // the flow moves on, as for the location
    EXPECT_FALSE(Shown("DeniedCamera"));
}

TEST_F(Permissions, ReChecksOfUndecidedStatesAndUnknownNamesChangeNothing) {
    PermissionsManager* pm = OpenScreen();
    PermissionService::SetState(kLocation, true);
    bool raised = false;
    pm->locationGrantStatus.AddListener([&](bool) { raised = true; });
    // The system already says granted, but no denial is stored, so the re-check must neither store
    // nor raise anything.
    pm->AskForPermission(PermissionType::location);
    // HasKey is used because Stored would give 0 both for a missing key and for a stored 0.
    EXPECT_FALSE(SettingsStore::HasKey("LocationPermission"));
    EXPECT_FALSE(raised);
    // A name that is neither location nor camera must leave the panel and both keys as they are.
    pm->PermissionCallbacks_PermissionGranted("android.permission.RECORD_AUDIO");
    pm->PermissionCallbacks_PermissionDenied("android.permission.RECORD_AUDIO");
    EXPECT_TRUE(Shown("RequestLocation"));
    EXPECT_FALSE(SettingsStore::HasKey("LocationPermission"));
    EXPECT_FALSE(SettingsStore::HasKey("CameraPermission"));
}

} // namespace
