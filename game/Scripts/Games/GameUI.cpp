/*
 * Drives the instruction cards, the help button and the end screen from one shared value, the
 * gamePhase of GameManager::instance. The phase picks a card list and instructionIndexes_ keeps
 * the place in it; UpdateUI draws from both, and OnInstructionsContinue moves the index. In End,
 * UpdateUI hands over to a small state machine held in endScreenPhase, which EndScreenStep and
 * LookAtCheck advance and EndScreenUpdate draws. ResetUI has to run before a card can be found,
 * since it sizes the index table.
 */
#include "game/Scripts/Games/GameUI.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/ARRig.h"
#include "game/Scripts/DataAssets/ARExperience.h"
#include "game/Scripts/Games/GameManager.h"
#include "game/Scripts/Games/GamePortal.h"

namespace Tovik::Games {

namespace {
// Takes an unset reference as nothing to do, so a scene may leave out a screen, the arrow or the
// toolbar without a check at each call.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

/// Whether the experience the scene's ARRig plays is the boss experience.
bool PlayingBossExperience() {
    ARRig* rig = engine::Engine::FindFirstObjectByType<ARRig>(true);
    const DataAssets::ARExperience* experience = rig ? rig->GetExperience() : nullptr;
    return experience && experience->isBossLevel;
}
} // namespace

void GameUI::Register(engine::TypeRegistry& r) {
    r.Record<InstructionsUI>("GameUI.InstructionsUI")
        .Field("container", &InstructionsUI::container)
        .Field("title", &InstructionsUI::title)
        .Field("instructions", &InstructionsUI::instructions)
        .Field("continueButton", &InstructionsUI::continueButton);
    r.Record<PhaseInstruction>("GameUI.PhaseInstruction")
        .Field("instructions", &PhaseInstruction::instructions);
    r.Enum<EndScreenPhase>("GameUI.EndScreenPhase")
        .Value("LookAtPortalEndSequence", EndScreenPhase::LookAtPortalEndSequence)
        .Value("Completed", EndScreenPhase::Completed)
        .Value("BackToMap", EndScreenPhase::BackToMap);
    r.Record<GameEndUI>("GameUI.GameEndUI")
        .Field("endScreenPhase", &GameEndUI::endScreenPhase)
        .Field("lookAtPortalScreen", &GameEndUI::lookAtPortalScreen)
        .Field("completedScreen", &GameEndUI::completedScreen)
        .Field("arrow", &GameEndUI::arrow)
        .Field("bossUnlockedNotice", &GameEndUI::bossUnlockedNotice)
        .Field("defaultText", &GameEndUI::defaultText)
        .Field("bossText", &GameEndUI::bossText)
        .Field("endScreenText", &GameEndUI::endScreenText)
        .Field("continueButtons", &GameEndUI::continueButtons);
    r.Component<GameUI>("GameUI")
        .Field("helpButton", &GameUI::helpButton)
        .Field("gameInstructions", &GameUI::gameInstructions)
        .Field("phaseInstructions", &GameUI::phaseInstructions)
        .Field("bottomToolbar", &GameUI::bottomToolbar)
        .Field("gameEndUI", &GameUI::gameEndUI)
        .Field("showEndScreenLookAtPortal", &GameUI::showEndScreenLookAtPortal)
        .Field("onInstructionsContinue", &GameUI::onInstructionsContinue)
        .Field("onResetUI", &GameUI::onResetUI)
        .Method("ResetUI", &GameUI::ResetUI)
        .Method("UpdateUI", &GameUI::UpdateUI)
        .Method("OnInstructionsContinue", &GameUI::OnInstructionsContinue)
        .Method("SetupEndButtons", &GameUI::SetupEndButtons)
        .Method("EndScreenUpdate", &GameUI::EndScreenUpdate);
}

// Leaves a running look-at check alone; ResetUI cancels that itself before it calls this.
void GameUI::GameEndUI::Hide() {
    SetActive(lookAtPortalScreen, false);
    SetActive(completedScreen, false);
    SetActive(arrow, false);
    endScreenPhase = EndScreenPhase::LookAtPortalEndSequence;
}

bool GameUI::instructionsActive() const {
    return gameInstructions.container && gameInstructions.container->activeSelf();
}

void GameUI::OnEnable() {
    if (GameManager::instance)
        ResetUI();
    else
        resetPending_ = true; // see the top of the header
}

void GameUI::Update() {
    if (resetPending_ && GameManager::instance)
        ResetUI();
    if (!helpButton)
        return;
    // Starts from hidden, so a missing manager, the End phase, an open card and a phase without a
    // card all end in a hidden button with no case of their own.
    bool show = false;
    if (GameManager::instance && GameManager::instance->gamePhase != GamePhase::End &&
        !instructionsActive()) {
        // Asks without reporting, because this runs every frame and a phase without cards would
        // otherwise fill the log.
        const DataAssets::GameInstruction* card = CurrentCard(false);
        show = card && card->allowContinueButton;
    }
    helpButton->gameObject().SetActive(show);
}

void GameUI::ResetUI() {
    if (!GameManager::instance) {
        engine::Log::Error("GameUI reset without a game manager; it waits for one.");
        resetPending_ = true;
        return;
    }
    resetPending_ = false;
    // A look-at check still running would bring the completed screen back after the reset.
    CancelInvoke();
    GameManager::instance->gamePhase = GamePhase::ScanArea;
    // Hidden first, so that when ScanArea has no card and UpdateUI returns early, the card from
    // before the reset does not stay up.
    SetActive(gameInstructions.container, false);
    if (gameInstructions.continueButton) {
        // Clearing first keeps one binding per button however many resets run; a second one would
        // make a single press skip a card.
        gameInstructions.continueButton->onClick.RemoveAllListeners();
        gameInstructions.continueButton->onClick.AddListener(this, &GameUI::OnInstructionsContinue);
    }
    if (helpButton) {
        helpButton->onClick.RemoveAllListeners();
        helpButton->onClick.AddListener(this, &GameUI::UpdateUI);
        helpButton->gameObject().SetActive(false);
    }
    // One index per phase, each at the first card. CurrentCard checks against this table too, so
    // it must be filled before UpdateUI; phases added to the list later have no card until the
    // next reset.
    instructionIndexes_.assign(phaseInstructions.size(), 0);
    UpdateUI();
    gameEndUI.Hide();
    onResetUI.Invoke();
}

const DataAssets::GameInstruction* GameUI::CurrentCard(bool report) const {
    if (!GameManager::instance) {
        if (report)
            engine::Log::Error("There is no game manager to take the phase of the cards from.");
        return nullptr;
    }
    const GamePhase phase = GameManager::instance->gamePhase;
    const auto p = static_cast<size_t>(phase);
    const DataAssets::GameInstruction* card = nullptr;
    // Both tables are checked because phaseInstructions is public and can change after the reset
    // that sized instructionIndexes_. With cards for three phases, a phase value of 3 finds
    // nothing and the result is null.
    if (p < phaseInstructions.size() && p < instructionIndexes_.size()) {
        const auto& cards = phaseInstructions[p].instructions;
        const auto i = static_cast<size_t>(instructionIndexes_[p]);
        if (i < cards.size())
            card = cards[i].Get();
    }
    if (!card && report)
        engine::Log::Error("There is no instruction card for the phase " + GamePhaseName(phase) + ".");
    return card;
}

void GameUI::UpdateUI() {
    if (!GameManager::instance) {
        engine::Log::Error("There is no game manager to take the phase of the cards from.");
        return;
    }
    if (GameManager::instance->gamePhase == GamePhase::End) {
        SetActive(bottomToolbar, false);
        // Each call in End starts the end screen over at its first step, so with
        // showEndScreenLookAtPortal set a repeated call brings the look-at step back even after
        // Completed.
        gameEndUI.endScreenPhase =
            showEndScreenLookAtPortal ? EndScreenPhase::LookAtPortalEndSequence : EndScreenPhase::Completed;
        SetupEndButtons();
        EndScreenUpdate();
        return;
    }
    const DataAssets::GameInstruction* card = CurrentCard(true);
    if (!card)
        return;
    if (gameInstructions.title)
        gameInstructions.title->SetText(card->title);
    if (gameInstructions.instructions)
        gameInstructions.instructions->SetText(card->instructions);
    if (engine::Button* button = gameInstructions.continueButton.Get()) {
        button->gameObject().SetActive(card->allowContinueButton);
        if (auto* label = button->gameObject().GetComponentInChildren<engine::UiText>(true))
            label->SetText(card->continueButtonText);
    }
    SetActive(gameInstructions.container, true);
    SetActive(bottomToolbar, false);
}

void GameUI::OnInstructionsContinue() {
    if (!GameManager::instance) {
        engine::Log::Error("There is no game manager to take the phase of the cards from.");
        return;
    }
    const GamePhase phase = GameManager::instance->gamePhase;
    const auto p = static_cast<size_t>(phase);
    // The empty list is refused here, as `last` would be -1 below and the press would count as
    // passing the final card.
    if (p >= phaseInstructions.size() || p >= instructionIndexes_.size() ||
        phaseInstructions[p].instructions.empty()) {
        engine::Log::Error("There is no instruction card for the phase " + GamePhaseName(phase) + ".");
        return;
    }
    int& index = instructionIndexes_[p];
    const int last = static_cast<int>(phaseInstructions[p].instructions.size()) - 1;
    engine::Log::Message(std::to_string(index));
    engine::Log::Message(std::to_string(last));
    // With three cards `last` is 2: two presses take the index from 0 to 1 to 2, showing a card
    // each time, and the third hides the card and raises the event. The index stays at 2, so the
    // help button brings back the last card, not the first.
    if (index < last) {
        ++index;
        UpdateUI();
        return;
    }
    SetActive(gameInstructions.container, false);
    onInstructionsContinue.Invoke();
}

void GameUI::SetupEndButtons() {
    for (const auto& button : gameEndUI.continueButtons) {
        if (!button)
            continue;
        // UpdateUI comes through here on each call in End, so old bindings go first; two of them
        // would carry one press through two steps.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(this, &GameUI::EndScreenStep);
    }
}

void GameUI::EndScreenUpdate() {
    GameEndUI& end = gameEndUI;
    SetActive(end.lookAtPortalScreen, false);
    SetActive(end.completedScreen, false);
    if (!end.bossUnlockedNotice && end.completedScreen) {
        if (engine::Transform* notice = end.completedScreen->transform().Find("BossNotice"))
            end.bossUnlockedNotice = &notice->gameObject();
    }
    if (end.endScreenText)
        end.endScreenText->SetText(PlayingBossExperience() ? end.bossText : end.defaultText);
    switch (end.endScreenPhase) {
    case EndScreenPhase::Completed:
        SetActive(end.completedScreen, true);
        SetActive(end.bossUnlockedNotice,
                  GameManager::instance && GameManager::instance->bossGameJustUnlocked);
        break;
    case EndScreenPhase::LookAtPortalEndSequence:
        SetActive(end.lookAtPortalScreen, true);
        // Drops a check left from an earlier call, so repeated updates do not stack timers.
        CancelInvoke();
        LookAtCheck();
        // The check just made may have found the portal looked at and, through a nested call of
        // this method, moved on to Completed. The step is therefore read again; starting the timer
        // regardless would keep checks running over the completed screen.
        if (end.endScreenPhase == EndScreenPhase::LookAtPortalEndSequence)
            InvokeRepeating([this] { LookAtCheck(); }, 1, 1);
        break;
    case EndScreenPhase::BackToMap:
        break;
    }
}

void GameUI::EndScreenStep() {
    switch (gameEndUI.endScreenPhase) {
    case EndScreenPhase::LookAtPortalEndSequence:
        // Leaving the look-at step by a button ends its check, or a later look would bring the
        // completed screen back over whatever the player moved on to.
        CancelInvoke();
        gameEndUI.endScreenPhase = EndScreenPhase::Completed;
        EndScreenUpdate();
        break;
    case EndScreenPhase::Completed:
        gameEndUI.endScreenPhase = EndScreenPhase::BackToMap;
        EndScreenUpdate();
        break;
    case EndScreenPhase::BackToMap:
        engine::Log::Message("BACK TO MAP!");
        break;
    }
}

void GameUI::LookAtCheck() {
    // Neither a missing portal nor one not looked at stops the repeating check, so a portal
    // enabled later is still picked up at a following check.
    if (!GamePortal::instance) {
        engine::Log::Error("There is no banish portal to look at; the end screen stays on its look-at step.");
        return;
    }
    if (!GamePortal::instance->isLookedAt)
        return;
    CancelInvoke();
    gameEndUI.endScreenPhase = EndScreenPhase::Completed;
    EndScreenUpdate();
}

} // namespace Tovik::Games
