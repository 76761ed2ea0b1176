#pragma once
// Handles to value animations on game time. A tween moves a value to an end value over a duration of
// its own clock: scaled game time by default (it freezes at a time scale of 0), or unscaled time. It
// starts on its first step after its delay, reading its start value then, not when it is created, and
// it lands exactly on the end value when it completes. Tweens belong to no object: they run on while
// their target is inactive and across scene loads, but one whose target (or, for transform tweens,
// whose transform) has been destroyed ends at once, silently. Elapsed time is kept at double precision
// and a duration counts as reached within 1e-6 s, so a 1 s tween at 60 frames per second completes on
// exactly its 60th step. Each callback runs contained (Guard.h): a fault in it is logged and ends that
// callback only; a fault in a getter ends the tween, which then has no start value.

#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class Object;
class TweenState;

/// A handle to a tween: cheap to copy, every copy refers to the same animation, which runs whether or
/// not a handle is kept. An empty handle refers to none. Setters on an empty or ended tween do nothing.
class Tween {
public:
    /// An empty handle.
    Tween() = default;

    /// The ease that shapes progress; OutQuad by default.
    Tween& SetEase(Ease ease);
    /// Seconds of the tween's own clock (scaled unless unscaled) to wait before starting; only before
    /// it has started.
    Tween& SetDelay(float seconds);
    /// The object the tween is about: killing by this target kills it, and its destruction ends the
    /// tween silently. Null clears it. Not owned.
    Tween& SetTarget(Object* target);
    /// Runs on unscaled frame time, ignoring the time scale. Inside a sequence the sequence's clock
    /// counts instead.
    Tween& SetUnscaled(bool unscaled = true);
    /// Plays `loops` times, each from the start values read when it first started; below 0 without end.
    Tween& SetLoops(int loops);
    /// Called on the first step after the delay, once the start values are read.
    Tween& OnStart(std::function<void()> callback);
    /// Called on each step after the value has been written, the last step included.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once, after the exact end value has been written. Never for a tween killed without
    /// completing or ended by the destruction of its target.
    Tween& OnComplete(std::function<void()> callback);

    /// True until it completes or is killed; false for an empty handle.
    bool IsActive() const;
    /// True while active and past its delay.
    bool IsPlaying() const;
    /// Seconds played past the delay, at most the whole run.
    float Elapsed() const;
    /// Seconds of one play, delay excluded; for a sequence the end of its last element.
    float Duration() const;

    /// Stops the tween. With `complete` it first writes the end value and runs OnComplete (starting it
    /// first when it had not started). Nothing happens on an empty, completed or killed tween.
    void Kill(bool complete = false);
    /// Kill(true).
    void Complete() { Kill(true); }

    /// Both refer to the same tween, or both are empty.
    friend bool operator==(const Tween& a, const Tween& b) { return a.state_ == b.state_; }

protected:
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
    /// The state when the tween has not ended, else null.
    TweenState* Live() const;

    std::shared_ptr<TweenState> state_;

    friend class Tweens;
    friend class Sequence;
};

} // namespace engine
