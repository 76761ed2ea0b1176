// The game base every experience shares: phases, the play flag, the instruction cards and the help
// button, on a placed content built in code.

#include "tests/game/GameFixture.h"

using namespace engine;
using Tovik::Games::GameManager;
using Tovik::Games::GamePhase;

namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class GameBase : public testing_support::GameFixture {};

TEST_F(GameBase, PlacedContentRegistersItsManagerAndShowsTheScanCard) {
    Build<GameManager>();
    Place();
    Frames(1);
    EXPECT_EQ(log.Count("Set GameManager instance"), 1);
    EXPECT_EQ(GameManager::instance.Get(), manager);
    EXPECT_EQ(manager->gamePhase, GamePhase::ScanArea);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(CardTitle(), "Scan");
    EXPECT_EQ(ui->gameInstructions.instructions->text, "Scan body");
    // The scan card offers no continue button, since this phase is left through OnScanComplete and
    // not by the player clicking on.
    EXPECT_FALSE(Active("GameCanvas/Card/ContinueButton"));
    EXPECT_FALSE(Active("GameCanvas/HelpButton"));
    EXPECT_FALSE(Active("GameCanvas/BottomToolbar"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameBase, BeginEntersGame1AndEachContinueShowsTheNextCardUntilTheLastRaisesTheEvent) {
    // The third card carries its own button label, which is checked when that card comes up.
    Build<GameManager>({Card("A"), Card("B"), Card("C", true, "Start")});
    int continued = 0;
    ui->onInstructionsContinue.AddListener([&] { ++continued; });
    Place();
    Frames(1);

    manager->OnScanComplete();
    EXPECT_TRUE(log.Contains("Scan Completed, moved game phase to:Game1"));
    EXPECT_EQ(manager->gamePhase, GamePhase::Game1);
    EXPECT_EQ(CardTitle(), "A");
    EXPECT_TRUE(Active("GameCanvas/Card/ContinueButton"));

    // Clearing here leaves only what the continues log, so the list of lines below can be compared
    // as a whole.
    log.Clear();
    Continue();
    EXPECT_EQ(CardTitle(), "B");
    Continue();
    EXPECT_EQ(CardTitle(), "C");
    EXPECT_EQ(ui->gameInstructions.continueButton->gameObject().GetComponentInChildren<UiText>()->text,
              "Start");
    // Showing card C does not raise the event; it takes one more continue, from the last card.
    EXPECT_EQ(continued, 0);
    Continue();
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(continued, 1);
    // The index and the last index, as bare numbers, for each continue.
    std::vector<std::string> lines;
    for (auto& entry : log.entries())
        lines.push_back(entry.text);
    // Each continue logs the current index before moving on, then the last index. The pairs are 0
    // and 2, 1 and 2, 2 and 2; at the third they are equal, so the card closes and the event is
    // raised.
    EXPECT_EQ(lines, (std::vector<std::string>{"0", "2", "1", "2", "2", "2"}));

    // The help button shows the last card again; continuing from it raises the event once more.
    Frames(1);
    ASSERT_TRUE(Active("GameCanvas/HelpButton"));
    ui->helpButton->Click();
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(CardTitle(), "C");
    Frames(1);
    EXPECT_FALSE(Active("GameCanvas/HelpButton"));
    Continue();
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(continued, 2);
    // One index is kept per phase. The middle one, for Game1, stays at 2 after the last continue,
    // which is why the help button brings back card C and not A.
    EXPECT_EQ(ui->InstructionIndexes(), (std::vector<int>{0, 2, 0}));
}

TEST_F(GameBase, ASecondBeginAndABeginOutsideTheScanStageDoNothing) {
    Build<GameManager>({Card("A")});
    Place();
    Frames(1);
    manager->OnScanComplete();
    // The phase is already Game1, so this call must neither log again nor move the phase on.
    manager->OnScanComplete();
    EXPECT_EQ(manager->gamePhase, GamePhase::Game1);
    EXPECT_EQ(log.Count("Scan Completed"), 1);
    EXPECT_EQ(CardTitle(), "A");

    manager->gamePhase = GamePhase::End;
    manager->OnScanComplete();
    EXPECT_EQ(manager->gamePhase, GamePhase::End);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameBase, PlayIsAllowedInThePlayPhasesWhileNoCardIsShownAndTheFlagIsRewrittenEveryFrame) {
    Build<GameManager>({Card("A")});
    // Entry 2 belongs to Game2, which Build leaves without the card this test needs.
    ui->phaseInstructions[2].instructions = {Card("G2")};
    Place();
    Frames(1);
    EXPECT_FALSE(manager->allowGameplay); // ScanArea, card shown
    manager->OnScanComplete();
    Frames(1);
    EXPECT_FALSE(manager->allowGameplay); // Game1, card shown
    Continue();
    Frames(1);
    EXPECT_TRUE(manager->allowGameplay);
    // The flag is recomputed from the phase and the card each frame, so a value written from
    // outside lasts until the next update at most.
    manager->allowGameplay = false;
    Frames(1);
    EXPECT_TRUE(manager->allowGameplay);

    struct Case {
        GamePhase phase;
        bool card;
        bool allowed;
    };
    for (Case c : {Case{GamePhase::ScanArea, false, false}, Case{GamePhase::Game2, false, true},
                   Case{GamePhase::Game2, true, false}, Case{GamePhase::End, false, false}}) {
        manager->gamePhase = c.phase;
        // The card is toggled directly, because assigning gamePhase by hand does not go through
        // the step that shows a phase's cards. This lets phase and card vary independently.
        ui->gameInstructions.container->SetActive(c.card);
        Frames(1);
        EXPECT_EQ(manager->allowGameplay, c.allowed) << static_cast<int>(c.phase) << " card " << c.card;
    }
}

TEST_F(GameBase, ASecondManagerRemovesItselfAndTheFirstStays) {
    Build<GameManager>();
    Place();
    GameObject* other = GameObject::Create("Other");
    auto* second = other->AddComponent<GameManager>();
    (void)second;
    // No frame has run since the component was added, so the duplicate is removed during
    // AddComponent itself. The returned pointer must therefore not be used.
    EXPECT_EQ(log.Count("Destory instance"), 1);
    EXPECT_EQ(GameManager::instance.Get(), manager);
    EXPECT_EQ(other->GetComponent<GameManager>(), nullptr);
    Frames(2);
    EXPECT_EQ(log.Count("Set GameManager instance"), 1);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameBase, TheHelpButtonHidesForACardWithoutContinueInEndAndWhileACardIsShown) {
    Build<GameManager>({Card("A")});
    Place();
    Frames(1);
    manager->OnScanComplete();
    Frames(1);
    EXPECT_FALSE(Active("GameCanvas/HelpButton")); // card shown
    Continue();
    Frames(1);
    EXPECT_TRUE(Active("GameCanvas/HelpButton"));
    // Moving the phase back by hand shows no card, so the button is hidden here because of the
    // phase's card and not because a card is on screen.
    manager->gamePhase = GamePhase::ScanArea; // its card has no continue button
    Frames(1);
    EXPECT_FALSE(Active("GameCanvas/HelpButton"));
    manager->gamePhase = GamePhase::End;
    Frames(1);
    EXPECT_FALSE(Active("GameCanvas/HelpButton"));
}

TEST_F(GameBase, AGameUIEnabledBeforeAnyManagerResetsOnTheFirstFrameThatHasOne) {
    Build<GameManager>({Card("A")});
    // The manager is disabled before placing, so the UI is enabled while no instance is registered
    // and has nothing to reset from. It has to try again in a later frame.
    manager->SetEnabled(false);
    Place();
    EXPECT_FALSE(CardShown());
    manager->SetEnabled(true);
    Frames(1);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(CardTitle(), "Scan");
    EXPECT_EQ(ui->InstructionIndexes().size(), 3u);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameBase, AResetReturnsToTheScanCardWithEveryIndexAtZeroAndRaisesOnResetUI) {
    Build<GameManager>({Card("A"), Card("B")});
    int resets = 0;
    ui->onResetUI.AddListener([&] { ++resets; });
    Place();
    Frames(1);
    // The first reset comes from placing the content, so the explicit one below is counted as the
    // second.
    EXPECT_EQ(resets, 1);
    manager->OnScanComplete();
    Continue();
    manager->OnReset();
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(manager->gamePhase, GamePhase::ScanArea);
    EXPECT_EQ(CardTitle(), "Scan");
    manager->OnScanComplete();
    // The index stood at 1 (card B) before the reset, so seeing A proves that it went back to
    // zero.
    EXPECT_EQ(CardTitle(), "A");
    // The continue button is bound once, however many resets ran.
    log.Clear();
    Continue();
    // One continue logs two messages, the index and the last index. A button bound twice would log
    // four.
    EXPECT_EQ(log.Count(engine::LogLevel::Message), 2);
}

TEST_F(GameBase, APhaseWithoutCardsLogsAnErrorAndLeavesTheCardAsItWas) {
    Build<GameManager>(); // no Game1 cards
    Place();
    Frames(1);
    manager->OnScanComplete();
    // The error names the phase. The phase has changed by then, but the card on screen is still
    // the one from scanning.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, {"no instruction card", "Game1"}), 1);
    EXPECT_EQ(CardTitle(), "Scan");
}

} // namespace
