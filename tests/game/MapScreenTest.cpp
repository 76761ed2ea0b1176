// The map screen over the map and the map manager: the first-run guides in index order with the card of
// the nearest experience, which waits for the player on the map; the survey once; the card's in-range
// answer kept while it is open; taps and cards that have nothing to show; the locate-me button without
// a screen; and one map load at a time.

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/device/SettingsStore.h"
#include "engine/location/LocationService.h"
#include "engine/location/SimulatedLocationSource.h"
#include "engine/map/MapLocationService.h"
#include "engine/map/MarkerManager.h"
#include "engine/map/StreetMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/UIManager.h"
#include "game/Scripts/Map/AvatarSelection.h"
#include "game/Scripts/Map/PlayerControllerMap.h"
#include "game/Scripts/UI/ARExperienceIcon.h"
#include "game/Scripts/UI/MapScreenUI.h"
#include "game/UserManager.h"
#include "tests/game/GameTest.h"
#include "tests/game/StartSceneTest.h"

#include <cstdlib>
#include <functional>

namespace {

using engine::Engine;
using engine::GameObject;
using engine::SettingsStore;
using Tovik::DataAssets::ARExperience;
using Tovik::Maps::MapManager;

// Checks the map screen against a map, a player and a map manager put together by hand. A test
// calls MakeSettings, then MakeMap, which takes the catalogue from the settings, and OpenScreen;
// it then clicks buttons or moves the simulated device and looks at what is active. Seen guides
// and the survey are kept in SettingsStore and outlast a closed screen, so tests fill the store
// before opening one. Loading a map is left to MapLoads, which begins with the start scene
// instead.
class MapScreen : public testing_support::GameTest {
protected:
    MapScreen() {
        UseShippedContent(library);
        crypt = Experience(0, 50.0, 10.0, "Crypt of Runes");
        // The bell tower is 0.003 degrees north of the player's start, twice as far as the crypt,
        // so the crypt is the nearest of the two.
        bell = Experience(1, 50.0015, 10.0, "Bell Tower");
        SettingsStore::SetInt("avatar", 0);
    }

    /// A new phone: a fresh engine and nothing stored but the avatar.
    void NewPhone() {
        Restart();
        // The restarted engine does not have the source that the old one was given, so it is set
        // again.
        engine->SetSceneSource(&library);
        SettingsStore::DeleteAll();
        SettingsStore::SetInt("avatar", 0);
        // These objects belonged to the old engine. MakeMap creates a manager only when the
        // pointer is null, and the survey test records progress only when users is set, so stale
        // values would mislead both. The two experiences are kept and used again.
        settings = nullptr;
        users = nullptr;
        manager = nullptr;
        player = nullptr;
    }

    /// The settings with `experiences` as the catalogue, and the progress keeper unless told not to.
    void MakeSettings(std::vector<ARExperience*> experiences, bool withUserManager = true) {
        settings = GameObject::Create("GlobalSettings")->AddComponent<Tovik::GlobalSettings>();
        settings->aRExperienceList = List(std::move(experiences));
        if (withUserManager)
            users = GameObject::Create("UserManager")->AddComponent<Tovik::User::UserManager>();
    }

    /// The map manager with the map object already loaded: the street map with its player at the
    /// start (49.9985, 10.0), 167 m south of the crypt.
    void MakeMap() {
        // A manager the test has already made is kept, so a map can arrive while a screen is open.
        if (!manager)
            manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
        GameObject* map = GameObject::Create("Map");
        // Inactive until the player has its map, markers and location service, so that it wakes
        // fully wired.
        map->SetActive(false);
        auto* streetMap = map->AddComponent<engine::StreetMap>();
        auto* markers = map->AddComponent<engine::MarkerManager>();
        auto* location = map->AddComponent<engine::MapLocationService>();
        player = map->AddComponent<Tovik::PlayerControllerMap>();
        player->startLocation = engine::Vector2(49.9985f, 10.0f);
        player->map = streetMap;
        player->mapExperienceList = settings->aRExperienceList;
        player->locationService = location;
        player->marker3Ds = markers;
        player->playerMarkerTemplate.key = "map/PlayerMarker";
        // Hands the manager a finished map, so tests using this helper need no content load.
        manager->loadedMap = map;
        manager->player = player;
        map->SetActive(true);
        Frames(2); // the player's start step
    }

    GameObject* Shown(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name);
        // With false the child keeps its local placement under the new parent.
        object->transform().SetParent(&parent->transform(), false);
        return object;
    }
    engine::Button* ButtonOn(const char* name, GameObject* parent) {
        return Shown(name, parent)->AddComponent<engine::Button>();
    }

    /// The "map" screen with three guides, the card, the bottom bar with its locate-me button and the
    /// survey pop-up; it wakes at once.
    MapScreenUI* OpenScreen() {
        root = GameObject::Create("MapScreen");
        // Inactive until its guides, card and buttons are assigned, since the screen decides what
        // to show once it wakes.
        root->SetActive(false);
        screen = root->AddComponent<MapScreenUI>();
        for (int i = 0; i < 3; ++i) {
            GameObject* guide = Shown(("Guide" + std::to_string(i)).c_str(), root);
            screen->guideOrder.push_back({guide, ButtonOn("GotIt", guide), false});
        }
        MapScreenUI::SelectedExperienceRef& card = screen->selectedExperience;
        card.rootObject = Shown("Card", root);
        card.title = Shown("Title", card.rootObject.Get())->AddComponent<engine::UiText>();
        card.continueButton = ButtonOn("Continue", card.rootObject.Get());
        // No field of the screen receives this label; it only hangs under the continue button,
        // where the screen has to find it.
        label = Shown("Label", &card.continueButton->gameObject())->AddComponent<engine::UiText>();
        card.closeButton = ButtonOn("Close", card.rootObject.Get());
        // Hidden at first, like the locate-me button and the survey, so if one of them shows
        // later, the screen or the manager has shown it.
        card.rootObject->SetActive(false);
        screen->bottomButtons.container = Shown("BottomBar", root);
        screen->bottomButtons.gps = ButtonOn("Gps", screen->bottomButtons.container.Get());
        screen->bottomButtons.gps->gameObject().SetActive(false);
        screen->popup = Shown("Survey", root);
        screen->popup->SetActive(false);
        root->SetActive(true);
        Frames(2);
        return screen;
    }
    void CloseScreen() {
        // From here root and screen point to destroyed objects, until OpenScreen sets them again.
        Engine::Destroy(root);
        Frames(2);
    }

    bool GuideShown(int i) const { return screen->guideOrder[i].guideObject->activeSelf(); }
    bool CardShown() const { return screen->selectedExperience.rootObject->activeSelf(); }
    std::string CardTitle() const { return screen->selectedExperience.title->text; }

    void GoTo(double latitude, double longitude) {
        Engine::Current().Service<engine::LocationService>().simulated()->SetPosition(latitude, longitude);
        // Gives the location service and the map time to take up the new position before a test
        // asks about it.
        Frames(2);
    }

    engine::ContentLibrary library{types};
    ARExperience* crypt = nullptr;
    ARExperience* bell = nullptr;
    Tovik::GlobalSettings* settings = nullptr;
    Tovik::User::UserManager* users = nullptr;
    MapManager* manager = nullptr;
    Tovik::PlayerControllerMap* player = nullptr;
    GameObject* root = nullptr;
    MapScreenUI* screen = nullptr;
    engine::UiText* label = nullptr;
};

TEST_F(MapScreen, TheGuidesShowOneAtATimeInIndexOrderAndTheSecondComesWithTheNearestCard) {
    // The farther experience comes first in the list, so a card for the first entry instead of the
    // nearest would fail.
    MakeSettings({bell, crypt});
    MakeMap();
    OpenScreen();
    EXPECT_TRUE(GuideShown(0));
    EXPECT_FALSE(GuideShown(1));
    EXPECT_FALSE(GuideShown(2));
    EXPECT_FALSE(CardShown());

    screen->guideOrder[0].button->Click();
    Frames(2);
    EXPECT_FALSE(GuideShown(0));
    EXPECT_TRUE(GuideShown(1));
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(CardTitle(), "Crypt of Runes") << "the experience nearest to the player";

    // The second guide is closed through the card and not by its own button, and that must store
    // it as seen and bring up the third as well.
    screen->selectedExperience.closeButton->Click(); // leaving the card closes its guide
    EXPECT_FALSE(GuideShown(1));
    EXPECT_TRUE(GuideShown(2));
    EXPECT_EQ(SettingsStore::GetString("seen_1"), "True");
    screen->guideOrder[2].button->Click();
    EXPECT_FALSE(GuideShown(2));
    // Collecting the log lines shows that each guide closed exactly once and in index order, which
    // the visible state alone would not.
    std::vector<std::string> closed;
    for (const std::string& line : log.Lines())
        if (line.rfind("Closing guide:", 0) == 0)
            closed.push_back(line);
    EXPECT_EQ(closed, (std::vector<std::string>{"Closing guide:0", "Closing guide:1", "Closing guide:2"}));

    // The next opening of the screen shows none of them.
    CloseScreen();
    // This is a new screen object, so what it knows of the closed guides can come only from the
    // store.
    OpenScreen();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(GuideShown(i)) << i;
    EXPECT_FALSE(CardShown());
}

TEST_F(MapScreen, TheGuideCardWaitsForThePlayerOnTheMapAndNeedsAnExperience) {
    struct Case {
        const char* what;
        bool emptyCatalogue;
        bool cardShown;
    };
    for (const Case& c : {Case{"a catalogue", false, true}, Case{"an empty catalogue", true, false}}) {
        SCOPED_TRACE(c.what);
        NewPhone();
        // Marks the first guide as seen, so the screen opens straight on the second, the one that
        // brings the card.
        SettingsStore::SetString("seen_0", "True");
        MakeSettings(c.emptyCatalogue ? std::vector<ARExperience*>{} : std::vector<ARExperience*>{crypt});
        manager = GameObject::Create("MapManager")->AddComponent<MapManager>();
        // The manager has a map object but no player, the state in which the nearest experience
        // cannot be worked out.
        manager->loadedMap = GameObject::Create("NotYetAMap"); // no player on it yet
        OpenScreen();
        // The guide itself does not wait; only its card does.
        EXPECT_TRUE(GuideShown(1));
        Frames(10);
        EXPECT_FALSE(CardShown()) << "no player position yet";
        // Keeps the manager and replaces its map and player while the screen stays open, so the
        // waiting card can now appear. With an empty catalogue there is nothing to show even then.
        MakeMap();
        Frames(2);
        EXPECT_EQ(CardShown(), c.cardShown);
        if (c.cardShown) {
            EXPECT_EQ(CardTitle(), "Crypt of Runes");
        }
    }
}

TEST_F(MapScreen, TheSurveyShowsOnceAfterEveryExperienceIsCompleteAndNeedsTheProgressKeeper) {
    struct Case {
        const char* what;
        bool withUserManager;
        bool allComplete;
        const char* stored; // "seen-survey" before the screen opens; null: none
        bool shown;
    };
    const Case cases[] = {
        {"all complete", true, true, nullptr, true},
        {"one left to play", true, false, nullptr, false},
        {"already shown (any value)", true, true, "False", false},
        {"no progress keeper", false, true, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the stored survey flag and progress of one case would decide the next.
        NewPhone();
        for (int i = 0; i < 3; ++i)
            SettingsStore::SetString("seen_" + std::to_string(i), "True");
        // The text "False" still counts as shown: what matters is that the key exists, not what it
        // holds.
        if (c.stored)
            SettingsStore::SetString("seen-survey", c.stored);
        MakeSettings({crypt, bell}, c.withUserManager);
        // Null in the case without a progress keeper, where no progress can be recorded and the
        // survey must stay hidden.
        if (users) {
            users->SetExperienceProgress(crypt->experenceId, true);
            users->SetExperienceProgress(bell->experenceId, c.allComplete);
        }
        MakeMap();
        OpenScreen();
        EXPECT_EQ(screen->popup->activeSelf(), c.shown);
        if (c.shown) {
            // Stored on showing, before the player has answered, so a survey that is ignored does
            // not return.
            EXPECT_EQ(SettingsStore::GetString("seen-survey"), "True");
            // Ignored, it never shows again.
            CloseScreen();
            OpenScreen();
            EXPECT_FALSE(screen->popup->activeSelf());
        }
    }
}

TEST_F(MapScreen, TheCardKeepsItsInRangeAnswerWhileItIsOpen) {
    for (int i = 0; i < 3; ++i)
        SettingsStore::SetString("seen_" + std::to_string(i), "True");
    MakeSettings({crypt});
    MakeMap();
    OpenScreen();
    // The player is still at the start, 167 m away and beyond the default 55 m, so the card offers
    // the route.
    screen->ShowExperience(crypt, false);
    EXPECT_EQ(label->text, "Show me how to get there");

    GoTo(49.99953, 10.0); // 52 m from the crypt: in range
    // Confirms that the manager now answers "in range"; without it, an unchanged label could
    // merely mean that the move had no effect.
    ASSERT_TRUE(manager->IsPlayerNearLocation(LatLng(crypt->latitude, crypt->longitude)));
    EXPECT_EQ(label->text, "Show me how to get there");
    // The click has to follow the answer the label was made from. If it asked again, the button
    // would start a scan under a text that promises the way.
    screen->selectedExperience.continueButton->Click();
    EXPECT_TRUE(log.Contains("Show route to location"));
    EXPECT_FALSE(log.Contains("Start scanning"));

    screen->ShowExperience(crypt, false); // asked again for the new card
    EXPECT_EQ(label->text, "Start scanning");
}

TEST_F(MapScreen, TapsAndCardsWithNothingToShowAreIgnored) {
    for (int i = 0; i < 3; ++i)
        SettingsStore::SetString("seen_" + std::to_string(i), "True");
    MakeSettings({crypt});
    MakeMap();
    log.Clear(); // the street map of this fixture has no bundles to read its tiles from
    // Nothing is assigned to this marker yet, so its tap has no experience to pass on.
    auto* icon = GameObject::Create("Marker")->AddComponent<Tovik::AR::ARExperienceIcon>();
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"a tap on an unbound marker", [&] { icon->OnTapped(); }},
        {"a card of no experience", [&] { screen->ShowExperience(nullptr, false); }},
    };
    auto* ui = GameObject::Create("UIManager")->AddComponent<Tovik::UI::UIManager>();
    OpenScreen();
    // The tap reaches the screen through the UI manager, so this link is needed for the first case
    // to test the marker and not a missing screen.
    ui->mapScreenUI = screen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        EXPECT_FALSE(CardShown());
    }
    // A bound marker with no map screen to show its card on.
    icon->AssignAssociatedExperience(crypt);
    CloseScreen();
    // The marker is bound now, but the UI manager's screen has been destroyed, so the tap must end
    // without an error in the log.
    icon->OnTapped();
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(MapScreen, TheLocateMeButtonShowsOnlyOnAScreenThatExists) {
    MakeSettings({crypt});
    MakeMap();
    // A pinned map shown with no map screen yet, and a return to the player, touch no button.
    manager->pinLocation = LatLng(50.0, 10.0);
    // The map is already loaded, so the request only shows it with its pin.
    manager->RequestMap();
    // Without a screen this leaves the pin in place, which is why the button shows when the screen
    // opens below.
    manager->ReturnToPlayer();
    Frames(2);
    for (int i = 0; i < 3; ++i)
        SettingsStore::SetString("seen_" + std::to_string(i), "True");
    OpenScreen();
    EXPECT_TRUE(screen->bottomButtons.gps->gameObject().activeSelf()) << "the pin is still set";
    // The same call with a screen open hides the button again.
    manager->ReturnToPlayer();
    EXPECT_FALSE(screen->bottomButtons.gps->gameObject().activeSelf());
}

// Takes the manager that the start scene itself creates, so requests go through the real loading
// path.
class MapLoads : public testing_support::StartSceneTest {
protected:
    MapLoads() {
        // EXPECT is used because ASSERT returns from the function, which a constructor does not
        // allow; the test itself checks the manager for null.
        EXPECT_TRUE(engine->LoadSceneNow(0));
        manager = MapManager::instance.Get();
    }
    /// Map objects made: each carries one avatar choice.
    size_t MapObjects() { return engine::Engine::FindObjectsByType<AvatarSelection>(true).size(); }
    MapManager* manager = nullptr;
};

TEST_F(MapLoads, ASecondRequestWaitsForTheFirstLoadAndAFailedLoadLetsTheNextOneRetry) {
    ASSERT_NE(manager, nullptr);
    const std::string key = manager->mapAsset.key;
    // A key with no content behind it makes the load fail; the real key is put back for the retry.
    manager->mapAsset.key = "map/not-packed";
    manager->RequestMap();
    ASSERT_TRUE(RunUntilLog("Cannot download asset, Error: "));
    // If the loading flag stayed set after a failure, the next request would be taken for a second
    // one and never start.
    EXPECT_FALSE(manager->isLoading());
    EXPECT_FALSE(manager->loadedMap);

    manager->mapAsset.key = key;
    manager->RequestMap();
    EXPECT_TRUE(manager->isLoading());
    // Arrives while the first load is running and must not start another.
    manager->RequestMap();
    ASSERT_TRUE(RunUntil([&] { return bool(manager->loadedMap); }));
    // The extra frames give a wrongly started second load time to finish, so that it would show up
    // in the count of map objects.
    Frames(30);
    EXPECT_EQ(MapObjects(), 1u);
    EXPECT_TRUE(manager->loadedMap->activeSelf());
}

} // namespace
