/*
 * Exercises how the UI manager opens, replaces and closes screens, and the pop-ups of the start
 * scene. A request by name starts a load that lands some frames later; the replaced screen is
 * unloaded after that, and the breadcrumbs record the way back. Many tests therefore act in the
 * gaps between these steps and then check three things together: the screens in the scene, the
 * breadcrumbs and the log. The log is cleared before a step whose messages must not be mixed up
 * with earlier ones.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiText.h"
#include "game/PopUp.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Utils/BackgroundDownloader.h"
#include "tests/game/StartSceneTest.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using Tovik::Managers::OnSceneLoadedState;
using Tovik::UI::UIManager;

namespace {

// Each test begins in a freshly loaded start scene with its manager at hand. The constructor uses
// EXPECT because the fatal ASSERT macros return from the function, which a constructor doesn't
// allow.
class ScreenPanels : public testing_support::StartSceneTest {
protected:
    ScreenPanels() {
        EXPECT_TRUE(engine->LoadSceneNow(0));
        manager = UIManager::instance.Get();
    }
    /// Screens on screen: top-level objects of that name not being destroyed.
    int Count(const std::string& root) {
        int n = 0;
        // An object marked for destruction can still be listed among the roots, so it is left out
        // of the count.
        for (GameObject* go : engine->ActiveScene().GetRootGameObjects())
            if (go->name() == root && !go->IsBeingDestroyed())
                ++n;
        return n;
    }
    void Open(const std::string& name) {
        manager->LoadPanelFromNameAndAddBreadcrumb(name);
        Settle();
    }
    /// Frames until loads in flight have landed and the unloads they asked for are done.
    void Settle() {
        // Looks at the pending flag of each panel before running a frame, so nothing is waited for
        // when no load is in flight. The limit of 600 frames bounds a load that never ends.
        for (int i = 0; i < 600; ++i) {
            bool pending = false;
            for (auto& p : manager->uiElements)
                pending = pending || p.loadPending;
            if (!pending)
                break;
            Frames(1);
        }
        // The old screen goes only after the new one has landed, so a few more frames are needed
        // when no load is pending any longer.
        Frames(3);
    }
    using History = std::vector<std::string>;
    UIManager* manager = nullptr;
};

// The plain round trip: a second screen replaces the first, going back loads the first again, and
// a history of one entry can't be shortened further.
TEST_F(ScreenPanels, OpeningReplacingAndGoingBack) {
    Open("start");
    EXPECT_EQ(manager->breadcrumbs, History{"start"});
    EXPECT_EQ(Count("StartScreen"), 1);
    EXPECT_FALSE(log.Contains("Unloading last active"));

    Open("permissions");
    EXPECT_EQ(manager->breadcrumbs, (History{"start", "permissions"}));
    EXPECT_TRUE(log.Contains("Unloading last active"));
    EXPECT_EQ(Count("StartScreen"), 0);
    EXPECT_EQ(Count("PermissionsScreen"), 1);

    log.Clear();
    manager->GoBack();
    Settle();
    EXPECT_TRUE(log.Contains("Attempting to go back to: start"));
    EXPECT_TRUE(log.Contains("Load last in breadcrumbs:start"));
    EXPECT_EQ(manager->breadcrumbs, History{"start"});
    EXPECT_EQ(Count("PermissionsScreen"), 0);
    EXPECT_EQ(Count("StartScreen"), 1);

    log.Clear();
    manager->GoBack();
    EXPECT_TRUE(log.Contains("Cannot go back further."));
}

TEST_F(ScreenPanels, GoingBackBeforeTheReplacedScreenHasGoneKeepsIt) {
    Open("start");
    manager->LoadPanelFromNameAndAddBreadcrumb("permissions");
    // Stops in the very frame in which the unload is announced, when both the old and the new
    // screen are still in the scene.
    for (int i = 0; i < 600 && !log.Contains("Unloading last active"); ++i)
        Frames(1);
    ASSERT_EQ(Count("StartScreen"), 1); // its unload is a frame away
    // Going back now must call off the unload under way, or the start screen would vanish after
    // becoming the current one again.
    manager->GoBack();
    Settle();
    EXPECT_EQ(Count("StartScreen"), 1);
    EXPECT_EQ(Count("PermissionsScreen"), 0);
    EXPECT_EQ(manager->breadcrumbs, History{"start"});
}

TEST_F(ScreenPanels, GoingBackWhileTheNewScreenLoadsCancelsThatLoad) {
    Open("start");
    manager->LoadPanelFromNameAndAddBreadcrumb("permissions");
    manager->GoBack(); // before "permissions" has landed
    // A fixed number of frames instead of Settle(), which could return at once if the cancelled
    // load no longer counts as pending. A load that landed late would show up here.
    Frames(120);
    EXPECT_EQ(Count("StartScreen"), 1);
    EXPECT_EQ(Count("PermissionsScreen"), 0);
    EXPECT_EQ(manager->breadcrumbs, History{"start"});
    // A cancelled load must also give back its bundle, or it would stay held with no screen using
    // it.
    EXPECT_EQ(Tovik::Utils::BackgroundDownloader::Bundles().HoldCount("screen-permissions"), 0);

    Open("login"); // replaces "start", and leaves nothing else behind
    EXPECT_EQ(Count("StartScreen"), 0);
    EXPECT_EQ(Count("PermissionsScreen"), 0);
    EXPECT_EQ(Count("LoginScreen"), 1);
    EXPECT_EQ(manager->breadcrumbs, (History{"start", "login"}));
}

TEST_F(ScreenPanels, AskingForTheLiveScreenBeneathAnAdditiveOneReturnsToIt) {
    Open("map");
    Open("about");
    // The map is still live under the additive screen, so this request shortens the history to it.
    // A third entry, or a second map, would be wrong.
    Open("map");
    EXPECT_EQ(Count("AboutScreen"), 0);
    EXPECT_EQ(Count("MapScreen"), 1);
    EXPECT_EQ(manager->breadcrumbs, History{"map"});
    log.Clear();
    manager->GoBack();
    EXPECT_TRUE(log.Contains("Cannot go back further."));
}

TEST_F(ScreenPanels, AnUnloadAfterAFrameTakesTheInstanceThatIsLiveAfterTheWait) {
    // With true the unload waits a frame. It must look up the panel's instance after that wait,
    // since at the time of the call there is none.
    manager->UnloadPanel("about", true);
    GameObject* landed = GameObject::Create("AboutScreen"); // a load that lands during the wait
    manager->GetPanelFromName("about")->assetInScene = landed;
    Frames(2);
    EXPECT_EQ(Count("AboutScreen"), 0);
    EXPECT_FALSE(manager->GetPanelFromName("about")->assetInScene);
}

TEST_F(ScreenPanels, AnAdditivePanelLiesOverTheMapAndGoingBackReloadsNothing) {
    Open("map");
    Open("about"); // the one additive screen
    EXPECT_EQ(Count("MapScreen"), 1);
    EXPECT_EQ(Count("AboutScreen"), 1);
    log.Clear();
    manager->GoBack();
    Settle();
    EXPECT_EQ(Count("AboutScreen"), 0);
    EXPECT_EQ(Count("MapScreen"), 1);
    // The map was never unloaded, so going back only removes the screen above it and has nothing
    // to load.
    EXPECT_FALSE(log.Contains("Load last in breadcrumbs:"));
    EXPECT_EQ(manager->breadcrumbs, History{"map"});
}

TEST_F(ScreenPanels, AScreenShownWithoutHistoryLeavesTheCurrentOne) {
    Open("map");
    // The first flag keeps the panel out of the history, so the map stays the current screen and
    // isn't replaced.
    manager->LoadPanelFromName("progress", false, true);
    Settle();
    EXPECT_EQ(manager->breadcrumbs, History{"map"});
    EXPECT_EQ(Count("MapScreen"), 1);
    EXPECT_EQ(Count("ProgressScreen"), 1);
}

TEST_F(ScreenPanels, TheFirstScreenFollowsTheSceneState) {
    OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::Map;
    manager->OnExperienceDataDownloaded();
    Settle();
    EXPECT_EQ(Count("MapScreen"), 1);
    // The AR state has no screen of its own here: it leads to the start screen, which also
    // replaces the map left from the step before.
    OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::AR;
    manager->OnExperienceDataDownloaded();
    Settle();
    EXPECT_EQ(Count("StartScreen"), 1);
    EXPECT_EQ(Count("MapScreen"), 0);
}

TEST_F(ScreenPanels, ADoubleTapOpensOneScreenAndLeavesNoOldOneBehind) {
    Open("start");
    manager->LoadPanelFromNameAndAddBreadcrumb("permissions");
    // The second request comes while the first load is still in flight. It must neither add
    // another breadcrumb nor make the manager forget which old screen to unload.
    manager->LoadPanelFromNameAndAddBreadcrumb("permissions");
    Settle();
    EXPECT_EQ(Count("PermissionsScreen"), 1);
    EXPECT_EQ(Count("StartScreen"), 0);
    EXPECT_EQ(manager->breadcrumbs, (History{"start", "permissions"}));
    log.Clear();
    // Asking for the screen already shown does nothing, which the missing load message proves.
    manager->LoadPanelFromName("permissions", true, false); // the current screen again
    Settle();
    EXPECT_FALSE(log.Contains("Loading Panel: permissions"));
    EXPECT_EQ(Count("PermissionsScreen"), 1);
}

TEST_F(ScreenPanels, AScreenThatOpensAnotherAsItAppearsLeavesOnlyTheNewest) {
    // With both permissions already stored as granted, the permissions screen has nothing to ask
    // and opens the login at once.
    SettingsStore::SetInt("LocationPermission", 1);
    SettingsStore::SetInt("CameraPermission", 1);
    Open("start");
    Open("permissions"); // goes straight on to "login" while it is being built
    Settle();
    EXPECT_EQ(Count("StartScreen"), 0);
    EXPECT_EQ(Count("PermissionsScreen"), 0);
    EXPECT_EQ(Count("LoginScreen"), 1);
    // The screen passed over keeps its place in the history although it is no longer in the scene.
    EXPECT_EQ(manager->breadcrumbs, (History{"start", "permissions", "login"}));
}

TEST_F(ScreenPanels, AFailedLoadIsLoggedAndKeepsTheCurrentScreen) {
    Open("start");
    // The key points at content that doesn't exist, so the load fails after it was accepted. The
    // old screen may be unloaded only on success, and the history must drop the failed entry.
    manager->GetPanelFromName("progress")->panelObjectReference.key = "screens/not-packed";
    Open("progress");
    EXPECT_TRUE(log.Contains("Cannot download asset, Error: ", LogLevel::Error));
    EXPECT_EQ(Count("StartScreen"), 1);
    EXPECT_EQ(manager->breadcrumbs, History{"start"});
}

TEST_F(ScreenPanels, UnknownNamesAreIgnoredWithoutALog) {
    log.Clear();
    // "Start" differs from the panel "start" only in its capital letter and so matches nothing.
    manager->LoadPanelFromNameAndAddBreadcrumb("Start"); // names compare exactly
    Frames(3);
    EXPECT_TRUE(manager->breadcrumbs.empty());
    EXPECT_FALSE(log.Contains("Loading Panel"));
}

TEST_F(ScreenPanels, ALoadThatLandsAfterItsSceneIsGoneIsDropped) {
    manager->LoadPanelFromNameAndAddBreadcrumb("start");
    // The scene change removes the manager that asked for the screen. When the load completes, its
    // result must not be placed in the new scene.
    engine->LoadScene(0); // replaced before the load completes
    for (int i = 0; i < 120; ++i)
        Frames(1);
    EXPECT_EQ(Count("StartScreen"), 0);
}

TEST_F(ScreenPanels, APopUpShowsItsTextsAndItsCloseButtonHidesIt) {
    auto* popup = Engine::FindFirstObjectByType<Tovik::UI::PopUp>();
    ASSERT_NE(popup, nullptr);
    popup->ShowPopup("Cannot load", "No connection.");
    // Showing and hiding go through the canvas group: alpha decides what is seen and
    // blocksRaycasts whether taps are caught. An invisible pop-up that still blocked would swallow
    // the taps meant for the screen below.
    EXPECT_FLOAT_EQ(popup->cg->alpha(), 1.0f);
    EXPECT_TRUE(popup->cg->blocksRaycasts);
    EXPECT_EQ(popup->titleText->text, "Cannot load");
    EXPECT_EQ(popup->bodyText->text, "No connection.");
    popup->closeButton->onClick.Invoke();
    EXPECT_FLOAT_EQ(popup->cg->alpha(), 0.0f);
    EXPECT_FALSE(popup->cg->blocksRaycasts);
}

/// The contrast ratio (1 to 21) of two colours as the window shows them (their components written to
/// the screen as they are), by their relative luminance.
float Contrast(const Color& a, const Color& b) {
    // Undoes the sRGB curve, because luminance is a weighted sum of linear light. The weights
    // below add up to 1, so white has luminance 1.
    auto channel = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
    auto luminance = [&](const Color& c) {
        return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
    };
    const float la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments doesn't matter. White on black
    // gives 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

TEST_F(ScreenPanels, OfflineWithNothingCachedThePopUpReadsClearlyAndItsRetryStartsAgain) {
    // The network has to be off before the download starts, so that it finds neither cached
    // bundles nor a connection.
    SimulatedNetwork::SetOnline(false);
    Engine::FindFirstObjectByType<Tovik::Utils::BackgroundDownloader>()->StartDownload(true);
    ASSERT_TRUE(RunUntilLog("Bundles not cached and no internet connection. Cannot load!"));
    auto* popup = Engine::FindFirstObjectByType<Tovik::UI::PopUp>();
    ASSERT_FLOAT_EQ(popup->cg->alpha(), 1.0f);
    const Color background = popup->gameObject().GetComponent<Image>()->color;
    // 4.5 is the least contrast the WCAG guidelines ask for normal text at level AA.
    for (UiText* text : {popup->titleText.Get(), popup->bodyText.Get()})
        EXPECT_GE(Contrast(text->color, background), 4.5f) << text->text;
    EXPECT_NE(popup->bodyText->text.find("tap Retry"), std::string::npos);

    GameObject* retry = Engine::Find("StartCanvas/NoBundlesPopup/RetryButton");
    ASSERT_TRUE(retry && retry->activeInHierarchy());
    EXPECT_EQ(retry->GetComponentInChildren<UiText>()->text, "Retry");
    // The first load of the start scene logged the same line, so without clearing the check below
    // would pass even if the button did nothing.
    log.Clear();
    retry->GetComponent<Button>()->onClick.Invoke();
    Frames(2);
    EXPECT_TRUE(log.Contains("OnSceneLoaded: Start")); // the start scene begins anew
}

} // namespace
