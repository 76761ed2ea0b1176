#pragma once
// The game's screen-space interface shared by every experience: the instruction cards of each phase
// with their continue button, the help button that shows the current card again, the bottom toolbar
// of play, and the end screen (optionally preceded by a step that asks the player to look at the
// portal).
//
// Order of events:
//   OnEnable     -> ResetUI, once a game manager is registered: when none is yet, the reset waits for
//                   the first frame that has one (the manager is enabled before its GameUI in every
//                   content, but a content that gets the order wrong still starts right).
//   each frame   -> the help button shows only in ScanArea, Game1 or Game2, while no card is shown,
//                   when the current card has a continue button.
//   continue     -> OnInstructionsContinue: the next card of the phase, or, after the last one, the
//                   card hides and onInstructionsContinue is raised (again after each help re-read).
//   UpdateUI     -> outside End the current card; in End the end screen.
//   end buttons  -> look-at step -> Completed -> BackToMap; then each press only logs "BACK TO MAP!".
// The look-at check runs at once and then every second while the look-at step is on screen; it stops
// when the portal is looked at, when a button leaves the step, at a reset and with this component.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/Scripts/Games/GameInstruction.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::Games {

class GameUI : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The card on screen.
    struct InstructionsUI {
        /// The whole card: a card counts as shown exactly while this object is active.
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::UiText> title;
        engine::Ref<engine::UiText> instructions;
        /// The first text among its children carries the label.
        engine::Ref<engine::Button> continueButton;
    };
    /// The cards of one phase, in order.
    struct PhaseInstruction {
        std::vector<engine::Ref<DataAssets::GameInstruction>> instructions;
    };
    /// Steps of the end screen.
    enum class EndScreenPhase { LookAtPortalEndSequence = 0, Completed = 1, BackToMap = 2 };
    /// The end screen.
    struct GameEndUI {
        EndScreenPhase endScreenPhase = EndScreenPhase::LookAtPortalEndSequence;
        engine::Ref<engine::GameObject> lookAtPortalScreen;
        engine::Ref<engine::GameObject> completedScreen;
        /// Hidden on every reset; shown by nothing in code.
        engine::Ref<engine::GameObject> arrow;
        /// The notice that the boss is now open; when unset, the child "BossNotice" of completedScreen is
        /// taken the first time the end screen is updated.
        engine::Ref<engine::GameObject> bossUnlockedNotice;
        /// End text of a regular experience and of the boss experience.
        std::string defaultText = kDefaultEndText;
        std::string bossText = kDefaultEndText;
        engine::Ref<engine::UiText> endScreenText;
        /// Every button that steps the end screen on.
        std::vector<engine::Ref<engine::Button>> continueButtons;

        /// Hides both screens and the arrow; the step goes back to LookAtPortalEndSequence.
        void Hide();
    };

    static constexpr const char* kDefaultEndText =
        "You have completed this experence and have been awarded a collectable!\nThe collectables can be "
        "accessed anytime from the progress menu to revisit the monsters each experience as an AR "
        "placeable.";

    engine::Ref<engine::Button> helpButton;
    InstructionsUI gameInstructions;
    /// The cards of each phase, indexed by GamePhase (0 ScanArea, 1 Game1, 2 Game2).
    std::vector<PhaseInstruction> phaseInstructions;
    /// The toolbar of play: hidden whenever a card or the end screen is shown, shown by the games.
    engine::Ref<engine::GameObject> bottomToolbar;
    GameEndUI gameEndUI;
    /// Whether the end screen begins with the step that asks the player to look at the portal.
    bool showEndScreenLookAtPortal = false;
    /// Raised when the player continues past the last card of the current phase.
    engine::Event<> onInstructionsContinue;
    /// Raised at the end of every reset.
    engine::Event<> onResetUI;

    /// Whether a card is shown.
    bool instructionsActive() const;
    /// Index of the current card of each phase; made anew by every reset.
    const std::vector<int>& InstructionIndexes() const { return instructionIndexes_; }

    /// Back to ScanArea (on GameManager::instance), the first ScanArea card, the buttons bound anew,
    /// the end screen hidden; then onResetUI.
    void ResetUI();
    /// Outside End: shows the current card of the phase and hides the toolbar. In End: the end screen.
    /// A phase without a card there logs an error and leaves card and help button as they were.
    void UpdateUI();
    /// The continue step: logs the current and the last index of the phase (the numbers alone), then
    /// shows the next card, or hides the card and raises onInstructionsContinue after the last one.
    void OnInstructionsContinue();
    /// Binds every end-screen continue button (code listeners only) to the end-screen step.
    void SetupEndButtons();
    /// Shows the screen of the current end-screen step.
    void EndScreenUpdate();

    void OnEnable() override;
    void Update() override;

private:
    /// The current card of the phase of GameManager::instance; null when there is none (logged when
    /// `report`).
    const DataAssets::GameInstruction* CurrentCard(bool report) const;
    void EndScreenStep();
    void LookAtCheck();

    std::vector<int> instructionIndexes_;
    bool resetPending_ = false;
};

} // namespace Tovik::Games
