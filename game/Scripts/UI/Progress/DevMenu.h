#pragma once
// The hidden developer menu: `tapAmount` taps on a hidden button within `timeout` seconds of the first
// open it. Its rows restart the app flow from the start scene, mark every experience of the catalogue
// completed, clear the settings store, or start any experience in the AR scene on the spot. The rows
// are built anew each time the component is enabled, once a map manager exists (every "Start
// Experience" row goes through it); until then the menu holds none.
//
// Tap series: idle -> counting (the series timer runs) -> idle, when the timer ends or the menu opens.
// Disabling the component ends the series, the wait for the map manager and the hidden button's
// listener, and hides the menu.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

#include <functional>
#include <string>

namespace engine {
class Button;
class TypeRegistry;
} // namespace engine

namespace Tovik::DataAssets {
class ARExperience;
}

class DevMenu : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Taps that open the menu.
    int tapAmount = 5;
    /// Seconds of game time allowed for those taps, counted from the first.
    float timeout = 2;
    /// The hidden button of the screen.
    engine::Ref<engine::Button> hiddenButton;
    /// The menu panel.
    engine::Ref<engine::GameObject> menu;
    /// Holds the menu rows.
    engine::Ref<engine::Transform> listContainer;
    /// The object each row is copied from: a text and a button among its children (the object's own
    /// included).
    engine::Ref<engine::GameObject> gameListRowTemplate;
    /// Taps in the current series.
    int count = 0;
    /// The series timer; empty while no series runs.
    engine::RoutineHandle timerCo;

    void OnEnable() override;
    void OnDisable() override;

    /// Counts one tap; the tap that reaches tapAmount opens the menu and ends the series.
    void HiddenButtonClicked();
    /// Shows the menu and lays out every canvas at once.
    void ShowMenu();
    /// Hides the menu (its close button).
    void CloseMenu();
    /// Ends the series: no taps counted, no timer.
    void ResetTapCount();
    /// Starts `experience` in the AR scene in place of the nearest one.
    void StartAR(Tovik::DataAssets::ARExperience* experience);

    /// The rows' actions. Restart: a fresh scene state, then the start scene again.
    void Restart();
    /// Writes "True" under "experience:" + id for every experience of the current catalogue.
    void UnlockAllGames();
    /// Deletes every key of the settings store: progress, permission states, the avatar, consents.
    void ClearAllSavedData();

private:
    engine::Routine BuildRowsOnceMapManagerExists();
    engine::Routine SeriesTimer();
    void AddRow(const std::string& label, std::function<void(DevMenu&)> action);

    engine::RoutineHandle rowsCo_;
};
