/*
 * Runs tween sequences frame by frame and compares the journal of labelled events, stamped with
 * their frame numbers, with the timeline the sequence was built to have. A sequence has to be
 * built before its first frame, since later additions are refused; after that the engine is
 * stepped and the journal is read in order. Sixty frames make one second, so an element placed at
 * 0.5 s shows up at frame 30.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/tween/TweenFixture.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using tween_test::kFrameTime;

namespace {

class Sequences : public tween_test::TweenFixture {
protected:
    /// A tween of `value` that notes its start and completion under `label`.
    Tween Step(const std::string& label, float end, float duration) {
        // Getter and setter both go to the one shared value, so a step that starts after another
        // picks up where that one left it. The linear ease makes expected midpoints plain
        // proportions.
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(label + " start"))
            .OnComplete(Note(label + " complete"));
    }
    float value = 0;
};

TEST_F(Sequences, AppendedTweensRunOneAfterTheOtherFromWhereThePreviousEnded) {
    Sequence s = Tweens::Sequence().Append(Step("a", 10, 1)).Append(Step("b", 20, 0.5f));
    s.OnComplete(Note("sequence complete"));
    EXPECT_EQ(s.Duration(), 1.5f);
    EXPECT_EQ(Tweens::ActiveCount(), 1); // the held tweens do not run on their own
    // Frame 75 is 15 frames into b's 30, halfway from 10 to 20.
    Frames(75);
    EXPECT_NEAR(value, 15, 1e-3f); // b read its start value, 10, when it started
    Frames(30);
    EXPECT_EQ(value, 20);
    EXPECT_THAT(journal, ElementsAre("a start@1", "a complete@60", "b start@60", "b complete@90",
                                     "sequence complete@90"));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, ElementsLandOnTheirTimes) {
    Sequence s = Tweens::Sequence();
    // The join starts with a at 0 s and leaves the end at 1 s; the interval moves the end to 1.5
    // s, which puts the appended call at frame 90. The inserts take absolute times, and the last
    // one, 2 s plus 0.5 s, stretches the duration to 2.5 s.
    s.Append(Step("a", 1, 1))
        .Join(Step("joined", 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback(Note("appended call"))
        .InsertCallback(0.25f, Note("inserted call"))
        .Insert(2, Step("inserted", 1, 0.5f))
        .OnComplete(Note("sequence complete"));
    EXPECT_EQ(s.Duration(), 2.5f);
    Frames(160);
    EXPECT_THAT(journal, ElementsAre("a start@1", "joined start@1", "inserted call@15", "joined complete@30",
                                     "a complete@60", "appended call@90", "inserted start@120",
                                     "inserted complete@150", "sequence complete@150"));
}

TEST_F(Sequences, ElementsAtTheSameTimeRunInTheOrderTheyWereAdded) {
    // Three elements share 0.5 s and keep their order of addition, while the one at 0.1 s runs
    // first although it is added last.
    Tweens::Sequence()
        .InsertCallback(0.5f, Note("first"))
        .Insert(0.5f, Step("second", 1, 0.5f))
        .InsertCallback(0.5f, Note("third"))
        .InsertCallback(0.1f, Note("earlier"));
    Frames(31);
    EXPECT_THAT(journal, ElementsAre("earlier@6", "first@30", "second start@30", "third@30"));
}

TEST_F(Sequences, TheSequenceClockDrivesItsElements) {
    Time::SetTimeScale(0);
    // The step itself is not set to unscaled: with game time frozen it moves only because the
    // sequence's clock carries it. Delay and tween of 0.5 s each give frames 30 and 60.
    Sequence s = Tweens::Sequence().Append(Step("a", 1, 0.5f)).SetDelay(0.5f).SetUnscaled();
    s.OnComplete(Note("sequence complete"));
    Frames(60);
    EXPECT_THAT(journal, ElementsAre("a start@30", "a complete@60", "sequence complete@60"));
}

TEST_F(Sequences, SequencesNest) {
    // The inner sequence counts as one element of 0.5 s. Placed at 0.5 s it ends at frame 60, and
    // its closing call still comes before outer b starts on that same frame.
    Sequence inner = Tweens::Sequence().Append(Step("inner a", 1, 0.5f)).AppendCallback(Note("inner call"));
    Tweens::Sequence()
        .AppendInterval(0.5f)
        .Append(inner)
        .Append(Step("outer b", 2, 0.5f))
        .OnComplete(Note("outer complete"));
    Frames(100);
    EXPECT_THAT(journal, ElementsAre("inner a start@30", "inner a complete@60", "inner call@60",
                                     "outer b start@60", "outer b complete@90", "outer complete@90"));
    EXPECT_EQ(value, 2);
}

TEST_F(Sequences, KillingEndsEveryElementSilentlyAndCompletingPlaysThemOut) {
    Sequence killed = Tweens::Sequence().Append(Step("a", 1, 1)).AppendCallback(Note("killed call"));
    killed.OnComplete(Note("killed complete"));
    Frames(30);
    killed.Kill();
    Frames(60);
    EXPECT_THAT(journal, ElementsAre("a start@1"));
    journal.clear();

    Sequence completed = Tweens::Sequence()
                             .Append(Step("b", 5, 1))
                             .AppendCallback(Note("call"))
                             .Append(Step("c", 7, 1))
                             .OnComplete(Note("sequence complete"));
    Frames(30);
    // Frame 120 is 30 frames into b. The rest of the sequence is played out inside this call, c's
    // start included, so the remaining entries all carry frame 120.
    completed.Complete();
    EXPECT_EQ(value, 7);
    EXPECT_THAT(journal, ElementsAre("b start@91", "b complete@120", "call@120", "c start@120",
                                     "c complete@120", "sequence complete@120"));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(Sequences, AHeldTweenWhoseTargetIsDestroyedEndsAndTheSequenceGoesOn) {
    GameObject* cart = GameObject::Create("Cart");
    Tween move = Tweens::MoveX(cart->transform(), 5, 1).OnComplete(Note("move complete"));
    // The joined step also lasts 1 s, so the sequence still ends at frame 60 after the cart's move
    // has dropped out.
    Tweens::Sequence().Append(move).Join(Step("other", 1, 1)).OnComplete(Note("sequence complete"));
    Frames(10);
    Engine::Destroy(cart);
    Frames(60);
    EXPECT_FALSE(move.IsActive());
    EXPECT_THAT(journal, ElementsAre("other start@1", "other complete@60", "sequence complete@60"));
}

TEST_F(Sequences, AFaultingCallbackDoesNotStopTheSequence) {
    Tweens::Sequence()
        .AppendCallback([] { throw std::runtime_error("bad call"); })
        .Append(Step("a", 1, 0.5f))
        .OnComplete(Note("sequence complete"));
    Frames(30);
    EXPECT_THAT(journal, ElementsAre("a start@1", "a complete@30", "sequence complete@30"));
    EXPECT_EQ(log.Count("Sequence callback failed: bad call"), 1);
}

TEST_F(Sequences, ChangesThatCannotBeMadeAreRefusedWithAWarning) {
    Tween running = Step("running", 1, 1);
    Frame();
    Sequence s = Tweens::Sequence();
    s.Append(running); // already started on its own
    s.Append(s);       // itself
    s.Append(Tween()); // empty
    Tween held = Step("held", 1, 1);
    s.Append(held);
    Tweens::Sequence().Append(held); // already held
    // This frame starts s, which makes the callback below come too late. The held tween starts on
    // frame 2, so its 60 updates end on frame 61.
    Frame();
    s.AppendCallback(Note("late")); // the sequence has started
    EXPECT_EQ(log.Count("nothing was added"), 5);
    EXPECT_EQ(s.Duration(), 1);
    EXPECT_TRUE(running.IsActive());
    Frames(60);
    EXPECT_THAT(journal,
                ElementsAre("running start@1", "held start@2", "running complete@60", "held complete@61"));
}

TEST_F(Sequences, AnEmptySequenceCompletesOnItsFirstUpdate) {
    Tweens::Sequence().OnComplete(Note("complete"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("complete@1"));
}

} // namespace
