// The "progress" screen and its developer menu: the list of cards (counters, completed and locked
// faces, the boss lock and trophy), where each card's buttons lead (the map, the map focused on the
// experience, the AR scene showing a reward), the header's back button, the five-tap developer menu and
// each of its rows.

#include "engine/audio/AudioSettings.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/device/SettingsStore.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/TovikExtensionMethods.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/Scripts/UI/Progress/DevMenu.h"
#include "game/Scripts/UI/Progress/ExperienceCard.h"
#include "game/Scripts/UI/Progress/ProgressScreenUI.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/StartSceneTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::SettingsStore;
using Tovik::DataAssets::ARExperience;
using Tovik::Managers::OnSceneLoadedState;
using Tovik::Maps::MapManager;
using Tovik::UI::UIManager;

using Lines = std::vector<std::string>;

// An empty reference counts as not shown. activeInHierarchy also takes the ancestors into account,
// so a part whose own flag is set is still not shown under an inactive face or panel.
bool IsShown(const engine::Ref<GameObject>& object) {
    return object && object->activeInHierarchy();
}
// The same question for a component, answered by the object that carries it. Whether the component
// itself is enabled plays no part.
template <class T>
bool IsShown(const engine::Ref<T>& part) {
    return part && part->gameObject().activeInHierarchy();
}
// The component's object must have a parent, since the parent is dereferenced unchecked. Tests use
// this for the trophy button, whose parent is the part that gets switched on and off.
GameObject* ParentOf(const engine::Component& c) {
    return &c.gameObject().transform().parent()->gameObject();
}
// Reads the first text found at or below the button's object, so a button passed here must carry a
// text.
std::string LabelOf(const engine::Button& button) {
    return button.gameObject().GetComponentInChildren<engine::UiText>(true)->text;
}
/// The counter the card shows: on its completed face when that is shown, else on its locked one.
std::string CounterOf(const ExperienceCard& card) {
    // The two faces have separate counter texts. For the first of eleven cards either one reads
    // "1/11"; with neither face shown the locked text is read.
    return IsShown(card.unlockedLayout) ? card.lockIndexUnlocked->text : card.lockIndexLocked->text;
}
// Writes the flag straight to the store in the form UserManager uses, for example "experience:4" =
// "True". No card is told, so a list that is already built has to be rebuilt before it shows the
// change.
void SetCompleted(int id, bool completed) {
    SettingsStore::SetString("experience:" + std::to_string(id), completed ? "True" : "False");
}

/// The game's own start scene on the shipped content, opened on the map as after a return from AR
/// (the panel history is ["map"]), with an avatar chosen and the map's guides read.
class ProgressScreen : public testing_support::StartSceneTest {
protected:
    // Ends with the map loaded and its screen up. The assertions in this and the other void
    // helpers return from the helper alone, so a failure here is recorded while the calling test
    // runs on.
    void OpenMap() {
        SettingsStore::SetInt("avatar", 0);
        for (int i = 0; i < 3; ++i)
            SettingsStore::SetString("seen_" + std::to_string(i), "True");
        // The next line dereferences OnSceneLoadedState::instance, so the scene is loaded once
        // before the state is set. The second load then starts with the state already at Map.
        ASSERT_TRUE(engine->LoadSceneNow(0));
        OnSceneLoadedState::instance->onSceneLoadState = OnSceneLoadedState::GameStates::Map;
        engine->LoadScene(0);
        // The screen is tested first, so the map manager is not dereferenced before the map screen
        // has come up.
        ASSERT_TRUE(RunUntil([] { return MapScreenUI::instance && MapManager::instance->loadedMap; }, 60));
        Frames(5);
    }
    /// The bottom bar's progress button, then frames until the list is built and the map has gone.
    void OpenProgress() {
        // Needs the map screen to be open, because the button is found by its path under
        // MapScreen. Call it again after each return to the map: that is what refreshes the screen
        // and menu pointers.
        Press("MapScreen/BottomBar/ProgressButton");
        // Both conditions are needed: while the screens change over, the new one can exist before
        // the old one has gone.
        ASSERT_TRUE(RunUntil(
            [] { return Engine::FindFirstObjectByType<ProgressScreenUI>() && !MapScreenUI::instance; }));
        Frames(3);
        screen = Engine::FindFirstObjectByType<ProgressScreenUI>();
        menu = Engine::FindFirstObjectByType<DevMenu>();
    }
    // Calls the button's Click directly, without simulating a pointer. The path has to name the
    // object that holds the Button itself, not a parent of it.
    void Press(const std::string& path) {
        GameObject* go = Engine::Find(path);
        ASSERT_NE(go, nullptr) << path;
        go->GetComponent<engine::Button>()->Click();
    }
    /// The cards and the spacer, in list order, as laid out now.
    std::vector<GameObject*> ListItems() {
        // After a rebuild, cards marked for destruction can still hang under the container.
        // Counting them would mix the old list with the new one.
        std::vector<GameObject*> items;
        for (engine::Transform* child : screen->scrollViewContainer->children())
            if (!child->gameObject().IsBeingDestroyed())
                items.push_back(&child->gameObject());
        return items;
    }
    // Card objects are named after their experience, so the name completes the path. The reference
    // is good until the list is rebuilt or the screen is left.
    ExperienceCard& Card(const std::string& name) {
        GameObject* go = Engine::Find("ProgressScreen/ScrollView/ListContent/" + name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<ExperienceCard>();
    }
    // Returns the catalogue's own object, so that tests can compare it by address with the
    // references held by cards and by the scene state.
    ARExperience* Catalogue(const std::string& name) {
        for (auto& e : Tovik::GlobalSettings::instance->aRExperienceList->Experiences())
            if (e->experienceName == name)
                return e.Get();
        ADD_FAILURE() << name;
        return nullptr;
    }
    /// The log lines since `from` that are among `wanted`, in order.
    Lines LinesAmong(size_t from, const Lines& wanted) {
        // Lines are compared whole, and repeats are kept: a wanted line that was logged twice
        // comes out twice. Each wanted line should be listed once, since a duplicate in the list
        // would double its matches. A start at or past the end of the log gives an empty result.
        Lines out;
        const Lines all = log.Lines();
        for (size_t i = from; i < all.size(); ++i)
            for (const std::string& w : wanted)
                if (all[i] == w)
                    out.push_back(all[i]);
        return out;
    }
    /// Frames until the AR scene has replaced the start scene.
    bool RunUntilARScene() {
        // Compares the name of the active scene, so a load that has been requested but not
        // finished does not count yet.
        return RunUntil([&] { return engine->ActiveScene().name() == "ARScene"; });
    }
    // Lets two frames pass after each tap, so five taps take ten frames, well inside the time a
    // series may last. Needs the menu pointer set by OpenProgress.
    void TapHiddenButton(int taps) {
        for (int i = 0; i < taps; ++i) {
            menu->hiddenButton->Click();
            Frames(2);
        }
    }
    // The row object bears the label as its name, while the button may sit deeper in the row. The
    // label must match in full, as in "Start Experience: Unmarked Doors".
    engine::Button* MenuRow(const std::string& label) {
        for (engine::Transform* row : menu->listContainer->children())
            if (row->gameObject().name() == label)
                return row->gameObject().GetComponentInChildren<engine::Button>();
        ADD_FAILURE() << "no row " << label;
        return nullptr;
    }

    // Both pointers are null until OpenProgress sets them, and must not be used once that screen
    // has been left.
    ProgressScreenUI* screen = nullptr;
    DevMenu* menu = nullptr;
};

TEST_F(ProgressScreen, FromTheMapTheListHoldsElevenNumberedCardsThenTheSpacer) {
    OpenMap();
    // Taken after the map is up, so that the lines logged while opening it are left out of the
    // comparison.
    const size_t from = log.Lines().size();
    OpenProgress();
    // Three wanted lines give four results because "Unloading: map" is expected twice in a row.
    EXPECT_EQ(
        LinesAmong(from, {"Loading Panel: progress", "Unloading last active", "Unloading: map"}),
        (Lines{"Loading Panel: progress", "Unloading last active", "Unloading: map", "Unloading: map"}));
    EXPECT_EQ(UIManager::instance->breadcrumbs, (Lines{"map", "progress"}));

    const std::vector<GameObject*> items = ListItems();
    const auto& experiences = Tovik::GlobalSettings::instance->aRExperienceList->Experiences();
    ASSERT_EQ(experiences.size(), 11u);
    ASSERT_EQ(items.size(), 12u);
    // Cards follow the catalogue's order, and the counter is the position plus one: index 0 gives
    // "1/11", index 10 gives "11/11". It does not come from the experience id.
    for (size_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(experiences[i]->experienceName);
        EXPECT_EQ(items[i]->name(), experiences[i]->experienceName);
        const ExperienceCard& card = *items[i]->GetComponent<ExperienceCard>();
        EXPECT_EQ(card.aRExperience.Get(), experiences[i].Get());
        EXPECT_EQ(CounterOf(card), std::to_string(i + 1) + "/11");
        EXPECT_EQ(card.title->text, experiences[i]->experienceName);
        EXPECT_EQ(card.description->text, experiences[i]->experienceDescription);
        // Checked apart from the comparison below, which two missing images would also pass.
        EXPECT_NE(card.backgroundImg->texture.Get(), nullptr);
        EXPECT_EQ(card.backgroundImg->texture.Get(), experiences[i]->experienceImage.Get());
        EXPECT_TRUE(IsShown(card.toMapButton));
    }
    GameObject* spacer = items.back();
    EXPECT_EQ(spacer->name(), "Empty Space");
    auto* element = spacer->GetComponent<engine::LayoutElement>();
    ASSERT_NE(element, nullptr);
    // The spacer takes up spare width but no spare height, so its laid-out height has to equal its
    // minimum of 90.
    EXPECT_EQ(element->flexibleWidth, 1);
    EXPECT_EQ(element->flexibleHeight, 0);
    EXPECT_EQ(element->minHeight, 90);
    EXPECT_FLOAT_EQ(spacer->GetComponent<engine::RectTransform>()->size().y, 90);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ProgressScreen, CompletedCardsOfferTheirCollectableAndTheBossStaysLockedUntilTheTenAreDone) {
    OpenMap();
    OpenProgress();
    struct Case {
        const char* what;
        std::vector<int> completed; // experience ids
        bool bossUnlocked;
        bool bossCompleted;
    };
    // The regular experiences have ids 0 to 9 and the boss has id 10. The boss opens when all ten
    // regular flags are set; its own flag decides about its rewards.
    const std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> all = ten;
    all.push_back(10);
    const Case cases[] = {
        {"nothing played", {}, false, false},
        {"the crypt and the doors", {0, 4}, false, false},
        {"nine of the ten", {0, 1, 2, 3, 4, 5, 6, 7, 8}, false, false},
        {"the ten", ten, true, false},
        {"the ten and the boss", all, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Writes all eleven flags, the false ones too, so that no case inherits a completion from
        // the one before it.
        for (int id = 0; id <= 10; ++id)
            SetCompleted(id, std::find(c.completed.begin(), c.completed.end(), id) != c.completed.end());
        // The flags went straight to the store, so the list is rebuilt by hand. The frame after it
        // lets the previous cards go before the items are counted.
        screen->PopulateScrollView();
        Frames(1);
        ASSERT_EQ(ListItems().size(), 12u) << "the last list has gone";
        for (GameObject* item : ListItems()) {
            auto* card = item->GetComponent<ExperienceCard>();
            // The spacer is among the items but carries no card.
            if (!card)
                continue;
            SCOPED_TRACE(item->name());
            const int id = card->aRExperience->experenceId;
            // Worked out from the case's own ids and not read back from the store. With {0, 4},
            // the cards with ids 0 and 4 show the completed face and the other nine the locked
            // one.
            const bool done = std::find(c.completed.begin(), c.completed.end(), id) != c.completed.end();
            EXPECT_EQ(IsShown(card->unlockedLayout), done);
            EXPECT_EQ(IsShown(card->lockedLayout), !done);
            if (!card->aRExperience->isBossLevel) {
                EXPECT_EQ(IsShown(card->collectableButton), done);
                EXPECT_TRUE(IsShown(card->routeOrPlayButton));
                EXPECT_FALSE(IsShown(card->bossLockedWarning));
                // Looks at the parent's own flag, so the check does not pass merely because
                // something above it is hidden.
                EXPECT_FALSE(ParentOf(*card->extraBossCollectableButton)->activeSelf());
                continue;
            }
            // With nine of the ten done the boss still shows its warning and no play button. With
            // all ten done these two swap, while the collectable and the trophy wait for the
            // boss's own flag.
            EXPECT_EQ(IsShown(card->bossLockedWarning), !c.bossUnlocked);
            EXPECT_EQ(IsShown(card->routeOrPlayButton), c.bossUnlocked);
            EXPECT_EQ(IsShown(card->collectableButton), c.bossCompleted);
            EXPECT_EQ(ParentOf(*card->extraBossCollectableButton)->activeSelf(), c.bossCompleted);
            EXPECT_EQ(IsShown(card->extraBossCollectableButton), c.bossCompleted);
        }
    }
}

TEST_F(ProgressScreen, TheMapButtonFocusesTheMapOnTheExperienceOnceAnAvatarIsChosenElseOpensTheMap) {
    struct Case {
        const char* what;
        bool avatar;
        const char* routeLabel;
        Lines lines;
    };
    // Both cases expect the same log lines, as the way to the map is the same. What tells them
    // apart is the button's label and whether the map ends up focused on a pin.
    const Case cases[] = {
        {"with an avatar",
         true,
         "How to get there",
         {"Unloading: progress", "Loading Panel: map", "Unloading last active", "Unloading: progress"}},
        {"without one",
         false,
         "Start Map",
         {"Unloading: progress", "Loading Panel: map", "Unloading last active", "Unloading: progress"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenMap();
        // A focus left over from an earlier case would make the check after the click meaningless,
        // so each case starts without a pin.
        MapManager::instance->ClearPinLocation();
        // Must come after OpenMap, which stores an avatar, and before OpenProgress, which builds
        // the cards with their labels.
        if (!c.avatar)
            SettingsStore::DeleteKey("avatar");
        OpenProgress();
        ExperienceCard& crypt = Card("Crypt of Runes");
        EXPECT_EQ(LabelOf(*crypt.routeOrPlayButton), c.routeLabel);
        // Copied into a local before the click, because the card and the reference to it do not
        // outlast the change of screen.
        const LatLng cryptLocation = crypt.aRExperience->ExperienceLocation();
        const size_t from = log.Lines().size();
        crypt.toMapButton->Click(); // the card goes with the screen
        ASSERT_TRUE(RunUntil([] { return MapScreenUI::instance.Get() != nullptr; }));
        Frames(5);
        EXPECT_EQ(LinesAmong(from, {"Unloading: progress", "Loading Panel: map", "Unloading last active"}),
                  c.lines);
        EXPECT_FALSE(Engine::FindFirstObjectByType<ProgressScreenUI>());
        // The avatar decides here: with one chosen the map has a pin, without one it opens
        // unfocused although the same button was clicked.
        EXPECT_EQ(MapManager::instance->isFocusedOnPin(), c.avatar);
        if (c.avatar) {
            EXPECT_EQ(MapManager::instance->pinLocation, cryptLocation);
            EXPECT_TRUE(IsShown(MapScreenUI::instance->bottomButtons.gps)) << "the locate-me button";
        }
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ProgressScreen, TheRouteButtonLeadsWhereTheMapButtonDoesAndTheHeaderGoesBack) {
    OpenMap();
    MapManager::instance->ClearPinLocation();
    OpenProgress();
    // This test leaves the avatar stored by OpenMap in place, so the route button is expected to
    // set a pin just as the map button does.
    Card("Burial Ground").routeOrPlayButton->Click();
    ASSERT_TRUE(RunUntil([] { return MapScreenUI::instance.Get() != nullptr; }));
    EXPECT_EQ(MapManager::instance->pinLocation, Catalogue("Burial Ground")->ExperienceLocation());

    // Drops the pin set by the route button before the second half, which goes back through the
    // header instead.
    MapManager::instance->ClearPinLocation();
    OpenProgress();
    const size_t from = log.Lines().size();
    Press("ProgressScreen/Header/BackButton");
    ASSERT_TRUE(RunUntil([] { return MapScreenUI::instance.Get() != nullptr; }));
    Frames(3);
    const Lines back = {"Attempting to go back to: map", "Unloading: progress",
                        "Load last in breadcrumbs:map", "Loading Panel: map"};
    // The same list serves as filter and as expectation, so each of the four lines must appear
    // exactly once and in this order.
    EXPECT_EQ(LinesAmong(from, back), back);
    EXPECT_FALSE(Engine::FindFirstObjectByType<ProgressScreenUI>());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ProgressScreen, TheCollectableButtonsOpenTheARSceneForTheRewardAndTheTrophy) {
    // Stored before the screen opens, so the cards are built as completed and the boss shows both
    // of its reward buttons.
    for (int id = 0; id <= 10; ++id)
        SetCompleted(id, true);
    struct Case {
        const char* button;
        bool extra;
    };
    // The trophy first: the normal reward after it shows that each opening sets the flag anew.
    for (const Case& c : {Case{"trophy", true}, Case{"collectable", false}}) {
        SCOPED_TRACE(c.button);
        OpenMap();
        OpenProgress();
        ExperienceCard& boss = Card("Boss");
        // Both buttons belong to the boss's card and lead to the same experience. The extra flag
        // in the scene state is what separates the trophy from the normal reward.
        engine::Button& button = c.extra ? *boss.extraBossCollectableButton : *boss.collectableButton;
        EXPECT_EQ(LabelOf(button), c.extra ? "View boss trophy" : "View collectable");
        button.Click();
        // The reference is used again once the AR scene is active, so this object has to outlive
        // the start scene.
        OnSceneLoadedState& state = *OnSceneLoadedState::instance;
        // The click fills in the state at once, before any frame runs, because the AR scene will
        // read what it is to show from there.
        EXPECT_EQ(state.onARLoadType, ARRig::ARType::Collectable);
        EXPECT_EQ(state.experienceCollectable.Get(), Catalogue("Boss"));
        EXPECT_EQ(state.loadBossExtraCollectable, c.extra);
        ASSERT_TRUE(RunUntilARScene());
        EXPECT_TRUE(log.Contains("OnSceneLoaded: ARScene"));
        // Repeated after the load to show that the change of scene did not clear the chosen
        // reward.
        EXPECT_EQ(state.experienceCollectable.Get(), Catalogue("Boss"));
    }
    // A regular experience's card opens its own reward.
    OpenMap();
    OpenProgress();
    Card("Unmarked Doors").collectableButton->Click();
    EXPECT_EQ(OnSceneLoadedState::instance->experienceCollectable.Get(), Catalogue("Unmarked Doors"));
    EXPECT_FALSE(OnSceneLoadedState::instance->loadBossExtraCollectable);
    ASSERT_TRUE(RunUntilARScene());
    // Counts logged errors with this text, so a scene that became active but reported a failed
    // load would still be caught.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"Cannot load the AR scene"}), 0);
}

TEST_F(ProgressScreen, FiveTapsOnTheTitleOpenTheDeveloperMenuWithARowPerExperience) {
    OpenMap();
    OpenProgress();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->hiddenButton->gameObject().name(), "TitleText");
    EXPECT_FALSE(IsShown(menu->menu));
    // Four taps, a pause longer than the series allows, then one: still closed, a new series counting.
    TapHiddenButton(4);
    EXPECT_EQ(menu->count, 4);
    // Longer than a series may last: the timer runs out, the four taps are forgotten, and the
    // timer's handle is empty again.
    Frames(130);
    EXPECT_EQ(menu->count, 0);
    EXPECT_FALSE(menu->timerCo);
    TapHiddenButton(1);
    EXPECT_FALSE(IsShown(menu->menu));
    EXPECT_EQ(menu->count, 1);
    EXPECT_TRUE(menu->timerCo);
    // With the single tap above this makes five in one series, 1 + 4. Opening the menu also resets
    // the count and stops the timer, so the next opening needs five new taps.
    TapHiddenButton(4);
    EXPECT_TRUE(IsShown(menu->menu));
    EXPECT_EQ(menu->count, 0);
    EXPECT_FALSE(menu->timerCo);

    Lines labels;
    for (engine::Transform* row : menu->listContainer->children())
        labels.push_back(LabelOf(*row->gameObject().GetComponentInChildren<engine::Button>()));
    // Three fixed rows come first, then one row per experience in catalogue order. The whole list
    // is compared, so an extra or misplaced row fails too.
    Lines expected = {"Restart", "Unlock all Games", "Clear all saved data"};
    for (auto& e : Tovik::GlobalSettings::instance->aRExperienceList->Experiences())
        expected.push_back("Start Experience: " + e->experienceName);
    EXPECT_EQ(labels, expected);

    Press("ProgressScreen/DeveloperMenu/Panel/CloseButton");
    EXPECT_FALSE(IsShown(menu->menu));
}

TEST_F(ProgressScreen, UnlockAllGamesCompletesEveryExperienceAndClearingLeavesNothingStored) {
    OpenMap();
    OpenProgress();
    EXPECT_FALSE(IsShown(Card("Crypt of Runes").unlockedLayout));
    TapHiddenButton(5);
    MenuRow("Unlock all Games")->Click();
    // Reads the store itself, so the flags are checked as written and not as UserManager
    // interprets them.
    for (auto& e : Tovik::GlobalSettings::instance->aRExperienceList->Experiences())
        EXPECT_EQ(SettingsStore::GetString("experience:" + std::to_string(e->experenceId)), "True")
            << e->experienceName;
    EXPECT_TRUE(Tovik::User::UserManager::instance->HasCompletedAll());
    EXPECT_FALSE(IsShown(Card("Crypt of Runes").unlockedLayout)) << "the list shows it at its next rebuild";

    // Leaving the screen and opening it again is what rebuilds the list from the new flags. It
    // also gives the menu pointer a new target for the taps further down.
    Press("ProgressScreen/DeveloperMenu/Panel/CloseButton");
    Press("ProgressScreen/Header/BackButton");
    ASSERT_TRUE(RunUntil([] { return MapScreenUI::instance.Get() != nullptr; }));
    Frames(3);
    OpenProgress();
    for (GameObject* item : ListItems())
        if (auto* card = item->GetComponent<ExperienceCard>()) {
            EXPECT_TRUE(IsShown(card->unlockedLayout)) << item->name();
        }
    EXPECT_TRUE(ParentOf(*Card("Boss").extraBossCollectableButton)->activeInHierarchy());

    const Lines stored = {"avatar", "seen_0", "experience:0", "experience:10", "LocationPermission"};
    // Nothing earlier in this test stores this key, so it is written here to show that clearing
    // also takes settings unrelated to progress.
    SettingsStore::SetString("LocationPermission", "Granted");
    TapHiddenButton(5);
    MenuRow("Clear all saved data")->Click();
    // Asks the store and not UserManager, because a progress query writes "False" for missing
    // flags and would bring the keys back.
    for (const std::string& key : stored)
        EXPECT_FALSE(SettingsStore::HasKey(key)) << key;
    Restart(); // the store as the next start of the game reads it
    for (const std::string& key : stored)
        EXPECT_FALSE(SettingsStore::HasKey(key)) << key;
}

TEST_F(ProgressScreen, RestartGoesBackToTheStartButtonWithAFreshSceneState) {
    OpenMap();
    OpenProgress();
    // Leaves something behind in the scene state, so that the empty reference checked after the
    // restart proves the state was renewed.
    OnSceneLoadedState::instance->forceLoadARExperience = Catalogue("Boss");
    TapHiddenButton(5);
    log.Clear();
    MenuRow("Restart")->Click();
    Frames(3);
    const Lines loaded = {"OnSceneLoaded: Start", "Single"};
    EXPECT_EQ(LinesAmong(0, loaded), loaded);
    EXPECT_EQ(OnSceneLoadedState::instance->onSceneLoadState, OnSceneLoadedState::GameStates::Start);
    EXPECT_FALSE(OnSceneLoadedState::instance->forceLoadARExperience);
    EXPECT_TRUE(Shown("StartCanvas/StartButton")) << "the start button waits again";
    // Gives a screen time to open by itself. None may, since the restarted game has to wait for
    // the start button.
    Frames(60);
    EXPECT_FALSE(log.Contains("Loading Panel: "));
}

TEST_F(ProgressScreen, StartExperienceOpensTheARSceneForcedToThatExperience) {
    OpenMap();
    OpenProgress();
    TapHiddenButton(5);
    const size_t from = log.Lines().size();
    MenuRow("Start Experience: Unmarked Doors")->Click();
    // The click sets the experience at once; the same check after the scene change shows that it
    // is still there for the AR scene.
    EXPECT_EQ(OnSceneLoadedState::instance->forceLoadARExperience.Get(), Catalogue("Unmarked Doors"));
    // Exactly one such line is expected, and by the end of the click itself, before any further
    // frame runs.
    EXPECT_EQ(LinesAmong(from, {"Unloading: map"}), Lines{"Unloading: map"});
    ASSERT_TRUE(RunUntilARScene());
    EXPECT_EQ(OnSceneLoadedState::instance->forceLoadARExperience.Get(), Catalogue("Unmarked Doors"));
    EXPECT_EQ(OnSceneLoadedState::instance->onARLoadType, ARRig::ARType::Experience);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"Cannot load the AR scene"}), 0);
}

/// The shipped "progress" screen made on its own, over a catalogue of three experiences of the test's.
class ProgressScreenAlone : public testing_support::GameTest {
protected:
    // Experience takes the id, then latitude and longitude, then an optional name. Ids 0 and 4 are
    // stored as completed and the boss, id 10, is not, so both faces can occur in one list.
    ProgressScreenAlone() {
        UseShippedContent(library);
        settings = GameObject::Create("GlobalSettings")->AddComponent<Tovik::GlobalSettings>();
        settings->aRExperienceList = List({Experience(0, 50, 10, "Crypt of Runes"), Experience(4, 50.001, 10),
                                           Experience(10, 50.002, 10, "Boss")});
        SetCompleted(0, true);
        SetCompleted(4, true);
    }
    // The instances are static and would otherwise still be set when the next test starts. The
    // user and map managers are created by single tests, but clearing them here covers those as
    // well.
    ~ProgressScreenAlone() override {
        Tovik::GlobalSettings::instance = nullptr;
        Tovik::User::UserManager::instance = nullptr;
        MapManager::instance = nullptr;
    }
    // Instantiates the template directly, with no UIManager or scene load involved, and gives it
    // two frames to build its list. The root is returned so that a test can destroy it.
    GameObject* Open() {
        GameObject* root = library.LoadTemplate("screens/progress")->Instantiate();
        Frames(2);
        return root;
    }
    // Collects cards by component, so the spacer is left out and the count equals the number of
    // experiences.
    std::vector<ExperienceCard*> Cards() {
        return Engine::FindFirstObjectByType<ProgressScreenUI>()
            ->scrollViewContainer->gameObject()
            .GetComponentsInChildren<ExperienceCard>();
    }

    engine::ContentLibrary library{types};
    Tovik::GlobalSettings* settings = nullptr;
};

TEST_F(ProgressScreenAlone, WithoutAUserManagerEveryCardShowsItsLockedFace) {
    for (bool withUserManager : {true, false}) {
        SCOPED_TRACE(withUserManager ? "with a user manager" : "without one");
        log.Clear();
        GameObject* users = nullptr;
        if (withUserManager)
            users = GameObject::Create("UserManager");
        if (users)
            users->AddComponent<Tovik::User::UserManager>();
        GameObject* root = Open();
        const std::vector<ExperienceCard*> cards = Cards();
        ASSERT_EQ(cards.size(), 3u);
        for (ExperienceCard* card : cards) {
            SCOPED_TRACE(card->aRExperience->experienceName);
            // The flags for 0 and 4 are stored in both passes. With a manager those two cards are
            // completed; without one nobody reads the flags and all three stay locked.
            const bool completed = withUserManager && card->aRExperience->experenceId != 10;
            EXPECT_EQ(IsShown(card->unlockedLayout), completed);
            EXPECT_EQ(IsShown(card->lockedLayout), !completed);
            EXPECT_EQ(IsShown(card->collectableButton), completed);
        }
        EXPECT_EQ(log.Contains("There is no user manager", engine::LogLevel::Warning), !withUserManager);
        EXPECT_EQ(log.ErrorCount(), 0);
        // The frame after these calls lets both objects go. Otherwise the second pass could find
        // the old screen or still have a user manager.
        Engine::Destroy(root);
        if (users)
            Engine::Destroy(users);
        Frames(1);
    }
}

TEST_F(ProgressScreenAlone, TheMenuRowsWaitForAMapManagerAndAreBuiltAnewAtEachEnabling) {
    GameObject* root = Open();
    auto* menu = root->GetComponent<DevMenu>();
    Frames(30);
    EXPECT_EQ(menu->listContainer->children().size(), 0u) << "no map manager yet";
    GameObject::Create("MapManager")->AddComponent<MapManager>();
    Frames(2);
    // Three fixed rows plus the fixture's three experiences make six.
    EXPECT_EQ(menu->listContainer->children().size(), 6u) << "three rows and one per experience";

    // Disabled while a series runs: the series ends and the menu's taps no longer count.
    menu->hiddenButton->Click();
    EXPECT_TRUE(menu->timerCo);
    menu->SetEnabled(false);
    // Disabling must reset the count as well as the timer, or a later series would start part of
    // the way to five.
    EXPECT_EQ(menu->count, 0);
    EXPECT_FALSE(menu->timerCo);
    menu->hiddenButton->Click();
    EXPECT_EQ(menu->count, 0);
    menu->SetEnabled(true);
    Frames(2);
    // Six and not twelve: enabling the menu again replaces the rows instead of adding to them.
    EXPECT_EQ(menu->listContainer->children().size(), 6u) << "the old rows went, new ones came";
    // No frames pass between these taps. The count alone opens the menu, and it works again after
    // the disabling and enabling above.
    for (int i = 0; i < 5; ++i)
        menu->hiddenButton->Click();
    EXPECT_TRUE(menu->menu->activeSelf());
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ProgressScreenAlone, ARectangleMovedToAScreenPointHasItsPivotThere) {
    Open();
    auto* back = Engine::Find("ProgressScreen/Header/BackButton")->GetComponent<engine::RectTransform>();
    auto* title = Engine::Find("ProgressScreen/Header/TitleText")->GetComponent<engine::RectTransform>();
    // The target is given in screen coordinates, while the button stays a child of the header.
    // Reading the pivot back as a screen point therefore tests the conversion in both directions.
    TovikExtensionMethods::MoveToScreenPosition(*back, engine::Vector2(300, 500));
    Frames(1);
    EXPECT_NEAR(TovikExtensionMethods::PivotScreenPoint(*back).x, 300, 0.01);
    EXPECT_NEAR(TovikExtensionMethods::PivotScreenPoint(*back).y, 500, 0.01);
    // Moves the first rectangle onto the second. The title's pivot is read afterwards, so the
    // check holds wherever the layout has put it.
    TovikExtensionMethods::CopyRectTransformPosition(*back, *title);
    Frames(1);
    EXPECT_NEAR(TovikExtensionMethods::PivotScreenPoint(*back).x,
                TovikExtensionMethods::PivotScreenPoint(*title).x, 0.01);
    EXPECT_NEAR(TovikExtensionMethods::PivotScreenPoint(*back).y,
                TovikExtensionMethods::PivotScreenPoint(*title).y, 0.01);
}

} // namespace
