// Completion and the end screen: the progress recorded for the experience the AR controller plays,
// the boss lock read before and after, the completed screen with its texts and boss notice, the
// look-at step and the end-screen buttons.

#include "engine/device/SettingsStore.h"
#include "tests/game/GameFixture.h"

using namespace engine;
using Tovik::Games::GameManager;
using Tovik::Games::GamePhase;

namespace {

/// A game won as every game's completion override does it.
class WonGame : public GameManager {
public:
    // The base call comes first because it records the progress and sets bossGameJustUnlocked,
    // which the end screen's notice depends on. The phase must be End before UpdateUI, so the end
    // screen appears within this call and not a frame later.
    void GameCompleted() override {
        GameManager::GameCompleted();
        gamePhase = GamePhase::End;
        gameUI->UpdateUI();
    }
};

class GameEndScreen : public testing_support::GameFixture {
protected:
    // WonGame has to be registered before Build can create it. The remaining steps finish the scan
    // and dismiss the single card, so each test starts in Game1 with no card shown.
    GameEndScreen() {
        types.Component<WonGame, GameManager>("WonGame");
        Build<WonGame>({Card("A")});
        Place();
        Frames(1);
        manager->OnScanComplete();
        Continue();
        Frames(1);
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test. A
    // completion logs two such lines: the lock before the progress is stored, and the lock after.
    std::vector<std::string> BossLines() const {
        std::vector<std::string> lines;
        for (auto& e : log.entries())
            if (e.text.rfind("Boss unlocked: ", 0) == 0)
                lines.push_back(e.text);
        return lines;
    }
};

TEST_F(GameEndScreen, CompletionRecordsTheExperienceAndTheCompletedScreenFollowsAtOnce) {
    manager->GameCompleted();
    EXPECT_EQ(SettingsStore::GetString("experience:4"), "True");
    // One finished experience does not open the boss, so both readings are False and no notice is
    // due.
    EXPECT_EQ(BossLines(), (std::vector<std::string>{"Boss unlocked: False", "Boss unlocked: False"}));
    EXPECT_FALSE(manager->bossGameJustUnlocked);
    EXPECT_TRUE(Active("GameCanvas/EndUI/CompletedScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/CompletedScreen/BossNotice"));
    EXPECT_FALSE(Active("GameCanvas/BottomToolbar"));
    EXPECT_EQ(ui->gameEndUI.endScreenText->text, GameUI::kDefaultEndText);
    EXPECT_FALSE(log.Contains("Could not find UserManger instance"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameEndScreen, TheTenthCompletionShowsTheBossNoticeAndALaterOneDoesNot) {
    // Experience 4, the one being played, is the last still open. Storing it turns the lock from
    // False to True between the two readings, and that change is what sets the flag.
    CompleteAllBut(4);
    manager->GameCompleted();
    EXPECT_EQ(BossLines(), (std::vector<std::string>{"Boss unlocked: False", "Boss unlocked: True"}));
    EXPECT_TRUE(manager->bossGameJustUnlocked);
    EXPECT_TRUE(Active("GameCanvas/EndUI/CompletedScreen/BossNotice"));
}

TEST_F(GameEndScreen, ACompletionWhileTheBossIsAlreadyOpenLeavesTheNoticeHidden) {
    // No experience has the index -1, so none is left out and the boss is open before this
    // completion. With True both times there is no change, hence no notice.
    CompleteAllBut(-1);
    manager->GameCompleted();
    EXPECT_EQ(BossLines(), (std::vector<std::string>{"Boss unlocked: True", "Boss unlocked: True"}));
    EXPECT_FALSE(manager->bossGameJustUnlocked);
    EXPECT_TRUE(Active("GameCanvas/EndUI/CompletedScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/CompletedScreen/BossNotice"));
}

TEST_F(GameEndScreen, WithoutAProgressKeeperNothingIsStoredAndTheEndScreenStillFollows) {
    // Removed immediately, so that it is already gone when the completion looks for it, with no
    // frame in between.
    Engine::DestroyImmediate(user);
    manager->GameCompleted();
    EXPECT_EQ(log.Count("Could not find UserManger instance, progress not saved."), 1);
    EXPECT_FALSE(SettingsStore::HasKey("experience:4"));
    EXPECT_TRUE(Active("GameCanvas/EndUI/CompletedScreen"));
}

TEST_F(GameEndScreen, TheBossExperienceWritesTheBossText) {
    // The stored key and the end text both follow the experience nearest to the rig, so changing
    // it here selects the boss.
    rig->nearest = experiences[10];
    manager->GameCompleted();
    EXPECT_EQ(ui->gameEndUI.endScreenText->text, "boss text");
    EXPECT_EQ(SettingsStore::GetString("experience:10"), "True");
}

TEST_F(GameEndScreen, TheLookAtStepGivesWayToTheCompletedScreenWithinTwoSecondsOfLookingAtThePortal) {
    ui->showEndScreenLookAtPortal = true;
    // Facing away from the portal keeps the look-at step from completing as soon as it starts.
    Look(180);
    Frames(60);
    manager->GameCompleted();
    EXPECT_TRUE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    // Three seconds exceed the two-second limit tested below, so it is the direction of view and
    // not elapsed time that ends the step.
    Frames(180);
    EXPECT_TRUE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/CompletedScreen"));

    Look(0);
    int frames = 0;
    // The cap of 300 frames ends the loop if the screen never appears; the count is then 300 and
    // fails the limit of 120 frames, which is 2 s.
    while (!Active("GameCanvas/EndUI/CompletedScreen") && frames < 300) {
        Frames(1);
        ++frames;
    }
    EXPECT_LE(frames, 120);
    EXPECT_FALSE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(GameEndScreen, TheButtonsStepFromLookAtToCompletedToHiddenAndThenOnlyLog) {
    // A continue button that stays on screen once both screens are hidden.
    Button* next = ButtonUnder(&ui->gameObject(), "NextButton", "Next");
    // The extra button sits directly under the UI object, so hiding the two screens does not hide
    // it and it can still be clicked.
    ui->gameEndUI.continueButtons.push_back(next);
    ui->showEndScreenLookAtPortal = true;
    Look(180);
    manager->GameCompleted();
    skip->Click();
    EXPECT_TRUE(Active("GameCanvas/EndUI/CompletedScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    close->Click();
    EXPECT_FALSE(Active("GameCanvas/EndUI/CompletedScreen"));
    EXPECT_FALSE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
    EXPECT_EQ(log.Count("BACK TO MAP!"), 0);
    // With both screens hidden there is no step left to take, so each further click logs one line.
    next->Click();
    next->Click();
    EXPECT_EQ(log.Count("BACK TO MAP!"), 2);

    // The look-at check ended with the button: looking at the portal now brings nothing back.
    Look(0);
    // Three seconds are longer than the two within which a running check would have reacted.
    Frames(180);
    EXPECT_FALSE(Active("GameCanvas/EndUI/CompletedScreen"));
}

TEST_F(GameEndScreen, WithoutAPortalTheLookAtStepWaitsWithAnErrorEachSecond) {
    Engine::DestroyImmediate(&portal->gameObject());
    ui->showEndScreenLookAtPortal = true;
    manager->GameCompleted();
    // 150 frames are 2.5 s, midway between the third check and a fourth at 3 s, so slight rounding
    // of the frame times cannot change the count.
    Frames(150);
    EXPECT_EQ(log.Count(LogLevel::Error, {"no banish portal to look at"}), 3); // at once, 1 s, 2 s
    EXPECT_TRUE(Active("GameCanvas/EndUI/LookAtPortalScreen"));
}

TEST_F(GameEndScreen, LeavingTheSceneDuringTheLookAtStepLogsNoError) {
    scenes.Add("Start", [](Engine&) {});
    ui->showEndScreenLookAtPortal = true;
    Look(180);
    manager->GameCompleted();
    // Half a second in, the look-at step is still waiting when the scene is replaced.
    Frames(30);
    engine->LoadScene(0);
    // Five seconds give a leftover once-a-second check several chances to run and log an error
    // about the missing portal.
    Frames(300);
    EXPECT_EQ(log.ErrorCount(), 0);
}

} // namespace
