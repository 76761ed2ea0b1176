/*
 * Turns a quick series of taps into an open menu and fills that menu with rows that run one action
 * each. Enabling starts a routine that clones the rows once a map manager exists, while every tap
 * goes through a counter that a timer sets back to zero. The row actions then call the scene
 * state, the map manager, the settings store or the engine. The two routine handles are shared
 * state: a routine empties its own handle once its wait is over, so that disabling stops only what
 * is still waiting.
 */
#include "game/Scripts/UI/Progress/DevMenu.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/DataAssets/ARExperienceList.h"
#include "game/Scripts/Managers/GlobalSettings.h"
#include "game/Scripts/Managers/MapManager.h"
#include "game/Scripts/Managers/OnSceneLoadedState.h"
#include "game/Scripts/TovikExtensionMethods.h"

#include <vector>

using Tovik::DataAssets::ARExperience;

namespace {

/// The experiences of the current catalogue; none, with the error logged, without one.
std::vector<engine::Ref<ARExperience>> CurrentExperiences() {
    const Tovik::GlobalSettings* settings = Tovik::GlobalSettings::instance.Get();
    if (!settings || !settings->aRExperienceList) {
        engine::Log::Error("There is no experience catalogue for the developer menu");
        return {};
    }
    return settings->aRExperienceList->Experiences();
}

} // namespace

// The two routine handles are not registered; they have a meaning only while this component runs.
void DevMenu::Register(engine::TypeRegistry& r) {
    r.Component<DevMenu>("DevMenu")
        .Field("tapAmount", &DevMenu::tapAmount)
        .Field("timeout", &DevMenu::timeout)
        .Field("hiddenButton", &DevMenu::hiddenButton)
        .Field("menu", &DevMenu::menu)
        .Field("listContainer", &DevMenu::listContainer)
        .Field("gameListRowTemplate", &DevMenu::gameListRowTemplate)
        .Field("count", &DevMenu::count)
        .Method("HiddenButtonClicked", &DevMenu::HiddenButtonClicked)
        .Method("ShowMenu", &DevMenu::ShowMenu)
        .Method("CloseMenu", &DevMenu::CloseMenu)
        .Method("ResetTapCount", &DevMenu::ResetTapCount)
        .Method("StartAR", &DevMenu::StartAR)
        .Method("Restart", &DevMenu::Restart)
        .Method("UnlockAllGames", &DevMenu::UnlockAllGames)
        .Method("ClearAllSavedData", &DevMenu::ClearAllSavedData);
}

void DevMenu::OnEnable() {
    // Removed in OnDisable.
    if (hiddenButton)
        hiddenButton->onClick.AddListener(this, &DevMenu::HiddenButtonClicked);
    // The routine started below adds a full set of rows, so the old set has to go or each enabling
    // would lengthen the list.
    if (listContainer)
        TovikExtensionMethods::DestroyChildren(*listContainer);
    if (menu)
        menu->SetActive(false);
    // The handle is kept so that OnDisable can cancel the wait when the component is disabled
    // before the rows exist.
    rowsCo_ = StartRoutine(BuildRowsOnceMapManagerExists());
}

void DevMenu::OnDisable() {
    if (hiddenButton)
        hiddenButton->onClick.RemoveListener(this, &DevMenu::HiddenButtonClicked);
    if (menu)
        menu->SetActive(false);
    // Routines outlive a disabled component; these belong to its enabled time only.
    StopRoutine(rowsCo_);
    rowsCo_ = {};
    // Also stops the series timer, so that taps made before the disabling do not count towards the
    // next series.
    ResetTapCount();
}

engine::Routine DevMenu::BuildRowsOnceMapManagerExists() {
    auto mapManagerExists = [] { return bool(Tovik::Maps::MapManager::instance); };
    // Both branches suspend, so OnEnable has stored the handle before it is emptied below. Without
    // a suspension the assignment in OnEnable could come last and leave the handle of a finished
    // routine.
    if (!mapManagerExists())
        co_await engine::WaitUntil(mapManagerExists);
    else
        co_await engine::WaitForNextFrame(); // the rows of the last enabling go at the end of this frame
    // Only the wait needs cancelling. Nothing below suspends, so the rows are added in one go.
    rowsCo_ = {};
    AddRow("Restart", [](DevMenu& m) { m.Restart(); });
    AddRow("Unlock all Games", [](DevMenu& m) { m.UnlockAllGames(); });
    AddRow("Clear all saved data", [](DevMenu& m) { m.ClearAllSavedData(); });
    for (const engine::Ref<ARExperience>& experience : CurrentExperiences()) {
        if (!experience)
            continue;
        // The action holds its own reference to the experience, because the vector being looped
        // over is gone by the time the row is clicked.
        AddRow("Start Experience: " + experience->experienceName,
               [experience](DevMenu& m) { m.StartAR(experience.Get()); });
    }
}

// Copies the template under the container and binds `action` to the copy's button. The action
// receives the menu as an argument instead of capturing it, which keeps the check for a live menu
// in one place. A copy without a button stays in the list as a plain label.
void DevMenu::AddRow(const std::string& label, std::function<void(DevMenu&)> action) {
    if (!listContainer || !gameListRowTemplate)
        return;
    engine::GameObject* row = engine::ObjectCloner::Clone(*gameListRowTemplate, listContainer.Get(), false);
    if (!row)
        return;
    row->SetName(label);
    row->SetActive(true);
    if (auto* text = row->GetComponentInChildren<engine::UiText>(true))
        text->text = label;
    auto* button = row->GetComponentInChildren<engine::Button>(true);
    if (!button)
        return;
    // The row goes with this menu's screen; the check covers a click raised while the menu is going.
    button->onClick.AddListener([self = engine::Ref<DevMenu>(this), action = std::move(action)] {
        if (self)
            action(*self);
    });
}

void DevMenu::HiddenButtonClicked() {
    // Only the first tap of a series starts the timer, and later taps do not extend it. With 5
    // taps and 2 seconds, taps at 0, 0.4, 0.8, 1.2 and 1.6 open the menu; if the fifth comes at
    // 2.3 instead, it is the first of a new series.
    if (!timerCo)
        timerCo = StartRoutine(SeriesTimer());
    ++count;
    // A tapAmount of 1 or less opens the menu on the first tap.
    if (count >= tapAmount) {
        ShowMenu();
        ResetTapCount();
    }
}

engine::Routine DevMenu::SeriesTimer() {
    co_await engine::WaitForSeconds(timeout);
    timerCo = {}; // this routine is ending: nothing to stop
    ResetTapCount();
}

void DevMenu::ShowMenu() {
    if (menu)
        menu->SetActive(true);
    engine::Canvas::ForceUpdateCanvases();
}

void DevMenu::CloseMenu() {
    if (menu)
        menu->SetActive(false);
}

void DevMenu::ResetTapCount() {
    count = 0;
    if (timerCo) {
        StopRoutine(timerCo);
        timerCo = {};
    }
}

void DevMenu::StartAR(ARExperience* experience) {
    Tovik::Managers::OnSceneLoadedState* state = Tovik::Managers::OnSceneLoadedState::instance.Get();
    Tovik::Maps::MapManager* maps = Tovik::Maps::MapManager::instance.Get();
    // Both are checked before anything is written, so a start that cannot happen leaves no forced
    // experience behind in the scene state.
    if (!state || !maps) {
        engine::Log::Error("The developer menu cannot start an experience without a scene state and a "
                           "map manager");
        return;
    }
    // Set before the scan starts, so that the choice is in place for whatever StartScanning sets
    // off.
    state->forceLoadARExperience = experience;
    maps->StartScanning();
}

void DevMenu::Restart() {
    if (Tovik::Managers::OnSceneLoadedState::instance)
        Tovik::Managers::OnSceneLoadedState::instance->Reset();
    else
        engine::Log::Error("There is no scene state to reset; the start scene loads as it is");
    engine::Engine::Current().LoadScene(0);
}

// Writes to the store only and refills no card; a card asks for its completion state when
// ApplyExperience runs. An experenceId of 7 gives the key "experience:7".
void DevMenu::UnlockAllGames() {
    for (const engine::Ref<ARExperience>& experience : CurrentExperiences())
        if (experience)
            engine::SettingsStore::SetString("experience:" + std::to_string(experience->experenceId), "True");
}

// The "avatar" key goes too, so ExperienceCard::FindRoute takes its path without an avatar until
// one is stored again.
void DevMenu::ClearAllSavedData() {
    engine::SettingsStore::DeleteAll();
}
