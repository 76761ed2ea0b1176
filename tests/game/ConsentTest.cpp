/*
 * Runs the analytics consent, the age question, the safety notice and the push messages through
 * their components, and reads the results from the recorded service calls, SettingsStore and the
 * log. A choice made by button or by SetAllowed goes both to the "analytics" key and to the
 * analytics service, and the next start applies the stored text again. Components that need fields
 * are added to an inactive object, filled in and then activated, because activation is when they
 * act on those fields. The push tests extend the consent fixture and run a frame before they look
 * at what was logged.
 */
#include "engine/device/AnalyticsService.h"
#include "engine/device/AppInfo.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PushService.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Managers/AnalyticsManager.h"
#include "game/Scripts/Notifications/NotificationsManager.h"
#include "game/Scripts/SetAnalyticsEnabled.h"
#include "game/Scripts/UI/AgePopup.h"
#include "game/Scripts/UI/SafetyNotice.h"
#include "tests/game/GameTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class Consent : public testing_support::GameTest {
protected:
    // The object is active when the component is added, so the manager applies the stored consent
    // during this call; the tests read the service calls without running a frame.
    AnalyticsManager* StartAnalytics() {
        return GameObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
};

// The two texts differ in AnalyticsStorage alone: the three ad consents stay denied even when the
// player agrees.
constexpr const char* kRefused =
    "consent AdStorage=Denied AdPersonalization=Denied AdUserData=Denied AnalyticsStorage=Denied";
constexpr const char* kGiven =
    "consent AdStorage=Denied AdPersonalization=Denied AdUserData=Denied AnalyticsStorage=Granted";

TEST_F(Consent, AFirstStartRefusesAnalyticsAndTheAdConsentsAlways) {
    StartAnalytics();
    // ElementsAre also fixes the order and the number of calls: the consent state is sent before
    // collection is switched.
    EXPECT_THAT(AnalyticsService::Calls(), ElementsAre(kRefused, "collection off"));
    // The refusal applied by default is not written down, so a player who has not answered can
    // still be told from one who refused.
    EXPECT_FALSE(SettingsStore::HasKey("analytics"));
}

TEST_F(Consent, AChoiceIsStoredAndAppliedAgainAtTheNextStart) {
    StartAnalytics()->SetAllowed(true);
    EXPECT_EQ(SettingsStore::GetString("analytics"), "True");
    EXPECT_THAT(AnalyticsService::Calls(), ElementsAre(kRefused, "collection off", kGiven, "collection on"));
    Restart();
    StartAnalytics();
    // Just two calls are listed after the restart: the stored "True" is applied directly, with no
    // refusal sent first.
    EXPECT_THAT(AnalyticsService::Calls(), ElementsAre(kGiven, "collection on"));
}

TEST_F(Consent, AStoredValueThatCannotBeReadRefusesAndStays) {
    struct Case {
        const char* stored;
        const char* applied;
    };
    // "TRUE" is accepted whatever its letter case, while "maybe" is treated as a refusal. The
    // stored text must stay as it was in each case, so reading it never normalises it.
    for (Case c : {Case{"TRUE", kGiven}, Case{"false", kRefused}, Case{"maybe", kRefused}}) {
        SettingsStore::SetString("analytics", c.stored);
        Restart();
        StartAnalytics();
        // An assertion rather than an expectation, as the next line indexes the list and must not
        // run on an empty one.
        ASSERT_EQ(AnalyticsService::Calls().size(), 2u) << c.stored;
        EXPECT_EQ(AnalyticsService::Calls()[0], c.applied) << c.stored;
        EXPECT_EQ(SettingsStore::GetString("analytics"), c.stored);
    }
}

TEST_F(Consent, ThePanelsButtonsGiveOrRefuseConsent) {
    StartAnalytics();
    GameObject* panel = GameObject::Create("ConsentPanel");
    panel->SetActive(false);
    auto* consent = panel->AddComponent<SetAnalyticsEnabled>();
    consent->allow = GameObject::Create("AllowButton")->AddComponent<Button>();
    consent->doNotAllow = GameObject::Create("DenyButton")->AddComponent<Button>();
    int sets = 0;
    consent->onSet.AddListener([&] { ++sets; });
    panel->SetActive(true);
    // Showing the panel raises onSet once before any button is pressed, so the press on allow
    // below brings the count to 2.
    EXPECT_EQ(sets, 1);
    consent->allow->onClick.Invoke();
    EXPECT_EQ(SettingsStore::GetString("analytics"), "True");
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(sets, 2);
    EXPECT_EQ(consent->allow->onClick.ListenerCount(), 0u); // removed when the panel was hidden
    // Hiding the panel took the listeners off, so it has to be shown again to add them; without
    // this the press on doNotAllow would reach nobody.
    panel->SetActive(true);
    consent->doNotAllow->onClick.Invoke();
    EXPECT_EQ(SettingsStore::GetString("analytics"), "False");
    EXPECT_FALSE(AnalyticsService::CollectionEnabled());
}

TEST_F(Consent, AnAnalyticsEventIsNotSent) {
    AnalyticsManager* analytics = StartAnalytics();
    analytics->SetAllowed(true);
    // Counted after SetAllowed, whose own calls are already in the list. Consent is given here, so
    // a missing event cannot be put down to a refusal.
    const size_t callsBefore = AnalyticsService::Calls().size();
    log.Clear();
    analytics->LogEvent("experience_completed", "3");
    EXPECT_EQ(AnalyticsService::Calls().size(), callsBefore);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(Consent, TheAgePopUpStoresTheAnswerOrQuitsWithoutIt) {
    GameObject* holder = GameObject::Create("AgePopupHolder");
    holder->SetActive(false);
    auto* age = holder->AddComponent<AgePopup>();
    age->popup = GameObject::Create("AgePanel");
    age->popup->SetActive(false);
    holder->SetActive(true);
    EXPECT_TRUE(age->popup->activeSelf());
    age->OnQuit();
    EXPECT_TRUE(AppInfo::QuitRequested());
    EXPECT_FALSE(SettingsStore::HasKey("age_accepted"));
    // Quitting was merely requested and the test goes on, so the same pop-up can still take the
    // other answer.
    age->OnContinue();
    EXPECT_EQ(SettingsStore::GetString("age_accepted"), "true");
    EXPECT_FALSE(age->popup->activeSelf());
}

TEST_F(Consent, AgreeingToTheSafetyNoticeShowsWhatFollowsIt) {
    GameObject* holder = GameObject::Create("SafetyNoticeHolder");
    holder->SetActive(false);
    auto* notice = holder->AddComponent<SafetyNotice>();
    notice->agreeButton = GameObject::Create("AgreeButton")->AddComponent<Button>();
    notice->objectToDisable = GameObject::Create("SafetyNoticePanel");
    notice->objectToEnable = GameObject::Create("ContinueGroup");
    holder->SetActive(true);
    EXPECT_TRUE(notice->objectToDisable->activeSelf());
    // ContinueGroup was created active, so it is the notice that hides it on activation and shows
    // it again after the agreement.
    EXPECT_FALSE(notice->objectToEnable->activeSelf());
    notice->agreeButton->onClick.Invoke();
    EXPECT_EQ(SettingsStore::GetString("seen-safty-notice"), "True");
    EXPECT_FALSE(notice->objectToDisable->activeSelf());
    EXPECT_TRUE(notice->objectToEnable->activeSelf());
}

class Push : public Consent {
protected:
    // debugLog has to be set before the object is activated so that it already holds during
    // start-up. The frame afterwards gives the manager time to finish starting before a test sends
    // anything.
    NotificationsManager* StartPush(bool debug = true) {
        GameObject* go = GameObject::Create("NotificationsManager");
        go->SetActive(false);
        auto* push = go->AddComponent<NotificationsManager>();
        push->debugLog = debug;
        go->SetActive(true);
        Frames(1);
        return push;
    }
};

TEST_F(Push, TokensAreLoggedMaskedAndMessagesBySender) {
    StartPush();
    PushService::SendToken("eXampleRegistrationToken0123456789abcdWXYZ");
    PushService::SendMessage("trail-news");
    Frames(1);
    // The masked form keeps the last four characters and the length: the 42-character token ends
    // in WXYZ. The next check makes sure that its beginning appears nowhere in the log.
    EXPECT_TRUE(log.Contains("Received Registration Token: ...WXYZ (42 characters)"));
    EXPECT_FALSE(log.Contains("eXampleRegistrationToken"));
    EXPECT_TRUE(log.Contains("Received a new message from: trail-news"));
}

TEST_F(Push, EachNewCopyAsksForThePermissionAndTheOldOnesHandlersGoWithIt) {
    NotificationsManager* first = StartPush();
    EXPECT_EQ(PermissionService::PendingRequests(),
              std::vector<std::string>{PermissionService::kPostNotifications});
    Engine::DestroyImmediate(&first->gameObject());
    // Checked without running a frame: DestroyImmediate must have taken the handler off by the
    // time it returns.
    EXPECT_EQ(PushService::tokenReceived().ListenerCount(), 0u);
    StartPush();
    EXPECT_EQ(PushService::tokenReceived().ListenerCount(), 1u);
    PushService::SendMessage("again");
    Frames(1);
    // A handler left behind by the first copy would log this message a second time.
    EXPECT_EQ(log.Count("Received a new message from: again"), 1);
}

TEST_F(Push, TheTokenAskedForIsLoggedMaskedWhenDebugging) {
    NotificationsManager* push = StartPush();
    push->GetToken();
    Frames(1);
    // Asking before a token has arrived gives a warning and no empty token. The answer is looked
    // for one frame after the call.
    EXPECT_TRUE(log.Contains("Token: none, no token yet", LogLevel::Warning));
    PushService::SendToken("eXampleRegistrationToken0123456789abcdWXYZ");
    Frames(1);
    push->GetToken();
    Frames(1);
    EXPECT_TRUE(log.Contains("Token: ...WXYZ (42 characters)"));
    // The earlier "Token: " lines have to go, or the check below would find them.
    log.Clear();
    push->debugLog = false;
    push->GetToken();
    Frames(1);
    EXPECT_FALSE(log.Contains("Token: "));
}

TEST_F(Push, AnUnavailableServiceIsOneErrorAndAddsNoHandlers) {
    // Set before the manager starts, since start-up is when it finds out whether it can add its
    // handlers.
    PushService::SetAvailable(false);
    StartPush();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("push-message service is not available", LogLevel::Error));
    EXPECT_EQ(PushService::messageReceived().ListenerCount(), 0u);
}

} // namespace
