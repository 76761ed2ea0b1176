/*
 * Checks that UserManager keeps completion flags and the avatar choice in SettingsStore and
 * answers progress queries from the catalogue held by GlobalSettings. The fixture puts both
 * managers on one object, over a current list with ids 0, 3 and 7 and a development list with id
 * 5. Most tests write through the manager or the store and read back through the other. The
 * managers' static instances are shared state, so the fixture clears them when it ends.
 */
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"

using namespace engine;
using Tovik::GlobalSettings;
using Tovik::User::UserManager;

namespace {

class Progress : public testing_support::GameTest {
protected:
    Progress() {
        list = List({Experience(0, 54, -5), Experience(3, 54.01, -5), Experience(7, 54.02, -5)},
                    {Experience(5, 51, 0)});
        GameObject* go = GameObject::Create("Managers");
        settings = go->AddComponent<GlobalSettings>();
        settings->aRExperienceList = list;
        user = go->AddComponent<UserManager>();
    }
    ~Progress() override {
        GlobalSettings::instance = nullptr;
        UserManager::instance = nullptr;
    }
    Tovik::DataAssets::ARExperienceList* list;
    GlobalSettings* settings;
    UserManager* user;
};

TEST_F(Progress, AFirstQueryOnAFreshInstallWritesFalseForEveryListedExperience) {
    // The query itself has a side effect: it stores "False" for listed experiences that have no
    // flag yet.
    auto progress = user->GetExperienceProgress();
    ASSERT_EQ(progress.size(), 3u);
    for (auto& [id, completed] : progress)
        EXPECT_FALSE(completed) << id;
    for (const char* key : {"experience:0", "experience:3", "experience:7"})
        EXPECT_EQ(SettingsStore::GetString(key), "False") << key;
    EXPECT_FALSE(SettingsStore::HasKey("experience:5")); // not in the current list
}

TEST_F(Progress, ACompletionIsStoredAsTrueAndReadBack) {
    user->SetExperienceProgress(3, true);
    EXPECT_EQ(SettingsStore::GetString("experience:3"), "True");
    EXPECT_TRUE(user->IsExperiencecCompleted(3));
    EXPECT_FALSE(user->IsExperiencecCompleted(0));
}

TEST_F(Progress, FlagsReadWithoutRegardToCaseAndUnreadableOnesCountAsNotCompleted) {
    struct Case {
        const char* stored;
        bool completed;
    };
    for (Case c : {Case{"true", true}, Case{"TRUE", true}, Case{" True\n", true}, Case{"false", false},
                   Case{"1", false}, Case{"completed", false}}) {
        SettingsStore::SetString("experience:7", c.stored);
        EXPECT_EQ(user->IsExperiencecCompleted(7), c.completed) << '"' << c.stored << '"';
        // Reading leaves even an unreadable value as it was; just a missing flag gets "False"
        // written.
        EXPECT_EQ(SettingsStore::GetString("experience:7"), c.stored);
    }
}

TEST_F(Progress, OnlyExperiencesOfTheCurrentListCount) {
    SettingsStore::SetString("experience:5", "True");
    EXPECT_FALSE(user->IsExperiencecCompleted(5));
    // Switches the current list from 0, 3 and 7 to id 5 alone. Its flag is already "True", so that
    // one completion is also all of them.
    list->useDevExperiences = true;
    EXPECT_TRUE(user->IsExperiencecCompleted(5));
    EXPECT_TRUE(user->HasCompletedAll());
}

TEST_F(Progress, CompletedAllNeedsEveryFlagAndHoldsForAnEmptyList) {
    user->SetExperienceProgress(0, true);
    user->SetExperienceProgress(3, true);
    EXPECT_FALSE(user->HasCompletedAll());
    user->SetExperienceProgress(7, true);
    EXPECT_TRUE(user->HasCompletedAll());
    settings->aRExperienceList = List({});
    // With no experience to ask about, no flag can be missing.
    EXPECT_TRUE(user->HasCompletedAll());
}

TEST_F(Progress, WithoutACatalogueTheQueriesLogAnErrorAndNothingCountsAsCompleted) {
    SettingsStore::SetString("experience:3", "True");
    // The pass with settings has to come first, since the second destroys them for good. Each pass
    // clears the log, so the error must be reported anew.
    for (bool settingsThere : {true, false}) {
        log.Clear();
        settings->aRExperienceList = nullptr;
        if (!settingsThere)
            Engine::DestroyImmediate(settings);
        EXPECT_TRUE(user->GetExperienceProgress().empty());
        EXPECT_FALSE(user->IsExperiencecCompleted(3));
        EXPECT_FALSE(user->HasCompletedAll());
        EXPECT_TRUE(
            log.Contains("There is no catalogue; no experience counts as completed.", LogLevel::Error));
    }
}

TEST_F(Progress, TheAvatarChoiceIsStoredAsAnInteger) {
    // An unset avatar also reads as 0, so PreviouslySetAvatar is what tells it from a chosen
    // avatar 0.
    EXPECT_EQ(user->GetAvatar(), 0);
    EXPECT_FALSE(user->PreviouslySetAvatar());
    user->SetAvatar(2);
    EXPECT_TRUE(user->PreviouslySetAvatar());
    EXPECT_EQ(SettingsStore::GetInt("avatar"), 2);
}

TEST_F(Progress, ASecondKeeperRemovesItselfAndTheFirstSurvivesSceneLoads) {
    GameObject* other = GameObject::Create("Copy");
    other->AddComponent<UserManager>();
    // The second manager is gone as soon as it has been added, without a frame in between.
    EXPECT_EQ(other->GetComponent<UserManager>(), nullptr);
    EXPECT_EQ(UserManager::instance.Get(), user);
    EXPECT_EQ(user->gameObject().scene().name(), "DontDestroyOnLoad");
}

TEST_F(Progress, FlagsSurviveARestartOfTheStore) {
    user->SetExperienceProgress(7, true);
    SettingsStore::Close();
    // Reopens the same file, so the flag must have reached the disk and not just memory.
    SettingsStore::Open(folder.File("settings.db"));
    EXPECT_TRUE(user->IsExperiencecCompleted(7));
}

} // namespace
