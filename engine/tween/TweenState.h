#pragma once
// The shared state behind a tween handle: its settings, its own clock and where it is in its life. The
// tween runner drives the tweens that run on their own; a sequence drives the tweens it holds.
//
// Life of a tween: it waits out its delay, starts (start values are read, then OnStart), plays (value,
// then OnUpdate, each step), and completes (exact end value, OnUpdate when stepped there, then
// OnComplete). It may be killed at any point; a kill that does not complete runs no further callback.
// A tween whose target, or whose bound object, has been destroyed ends at once, silently.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string_view>

namespace engine {

class TweenState {
public:
    /// Waiting out the delay, playing, or ended one of two ways.
    enum class Phase { Waiting, Playing, Completed, Killed };

    /// A step that comes within this many seconds of an end (of the delay, of a loop, of a sequence
    /// element) counts as having reached it, so float frame times add up to whole durations.
    static constexpr double kTimeTolerance = 1e-6;

    /// One play lasts `duration` seconds (0 when negative).
    explicit TweenState(double duration);
    virtual ~TweenState();
    TweenState(const TweenState&) = delete;
    TweenState& operator=(const TweenState&) = delete;

    /// Shapes the progress of each play.
    Ease ease = Ease::OutQuad;
    /// Seconds of the own clock before the start.
    double delay = 0;
    /// Plays per run: 1 by default, below 0 without end. Each play starts over from the start values.
    int loops = 1;
    /// Advances by unscaled frame time instead of scaled game time (for a tween that runs on its own).
    bool unscaled = false;
    /// The object the tween is about, for killing by target and for liveness; none by default.
    ObjectId target;
    /// The object the tween writes to (a transform), checked for liveness like the target.
    ObjectId bound;
    /// The user's callbacks; see the top of this file for when each runs.
    std::function<void()> onStart, onUpdate, onComplete;
    /// Held by a sequence, which then drives it; the runner no longer does.
    bool nested = false;
    /// The sequence holding it while both exist.
    TweenState* owner = nullptr;

    /// Where the tween is in its life.
    Phase CurrentPhase() const { return phase_; }
    /// Waiting or playing.
    bool IsActive() const { return phase_ == Phase::Waiting || phase_ == Phase::Playing; }
    /// Seconds on the own clock, delay included.
    double Time() const { return time_; }
    /// Seconds of one play, delay excluded.
    virtual double Duration() const { return duration_; }
    /// Delay plus every play; a play without end counts once.
    double Length() const;
    /// Seconds played past the delay, at most every play.
    double Elapsed() const;

    /// Moves the own clock to `time` seconds (delay included) and plays what that reaches.
    void StepTo(double time);
    /// True while active with its target and bound object alive; a destroyed one ends the tween at once,
    /// without callbacks.
    bool CheckAlive();
    /// Stops the tween; with `complete` it first jumps to the end value and runs OnComplete (and
    /// captures its start values and runs OnStart, when it had not started). Does nothing once ended.
    void Kill(bool complete);
    /// Drops the callbacks once the tween has ended, so handles captured in them do not keep it alive.
    virtual void Release();

protected:
    /// Reads the start values; on false the tween has been killed.
    virtual bool Begin() { return true; }
    /// Plays the point `loopTime` seconds into the current play, 0 <= loopTime < Duration().
    virtual void Seek(double loopTime);
    /// Writes the value for eased progress `eased`.
    virtual void Apply(float eased) { (void)eased; }
    /// Writes the exact end value.
    virtual void ApplyEnd() {}
    /// Called once when the tween is killed without completing.
    virtual void OnKilled() {}

    /// Ends the tween without completing and without callbacks.
    void Abort();
    /// Runs a user callback contained by Guarded; false when the tween ended during it.
    bool Call(std::string_view what, const std::function<void()>& callback);
    /// The object named in fault reports: the target, else the bound object.
    const Object* Context() const;

    double duration_;

private:
    bool Start();
    void Finish(bool stepped);

    Phase phase_ = Phase::Waiting;
    double time_ = 0;
};

} // namespace engine
