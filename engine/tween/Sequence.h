#pragma once
// A handle to a sequence: a timeline of tweens and callbacks played as one tween. A tween added to a
// sequence belongs to it and no longer runs on its own; the sequence's clock (its delay, its time
// scale setting) drives it. Elements run in order of their times, those at the same time in the order
// they were added. The sequence lasts until the end of its last element and completes there, after
// every element has completed. Its timeline is linear (an ease set on it is not used) and it plays
// once. Elements are added before it starts; additions after that are refused with a warning.

#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

class SequenceState;

class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;

    /// Places `tween` at the current end of the timeline.
    Sequence& Append(const Tween& tween);
    /// Lengthens the timeline by `seconds` of nothing.
    Sequence& AppendInterval(float seconds);
    /// Places `tween` at `atTime` seconds of the timeline.
    Sequence& Insert(float atTime, const Tween& tween);
    /// Places `tween` where the element added last starts, to run alongside it.
    Sequence& Join(const Tween& tween);
    /// Calls `callback` when the timeline reaches `atTime` seconds.
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    /// Calls `callback` at the current end of the timeline.
    Sequence& AppendCallback(std::function<void()> callback);

    // The tween setters, returning the sequence.
    Sequence& SetDelay(float seconds) { return Chain(Tween::SetDelay(seconds)); }
    Sequence& SetTarget(Object* target) { return Chain(Tween::SetTarget(target)); }
    Sequence& SetUnscaled(bool unscaled = true) { return Chain(Tween::SetUnscaled(unscaled)); }
    Sequence& OnStart(std::function<void()> callback) { return Chain(Tween::OnStart(std::move(callback))); }
    Sequence& OnUpdate(std::function<void()> callback) { return Chain(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(std::function<void()> callback) {
        return Chain(Tween::OnComplete(std::move(callback)));
    }

private:
    friend class Tweens;
    explicit Sequence(std::shared_ptr<TweenState> state) : Tween(std::move(state)) {}
    Sequence& Chain(Tween&) { return *this; }
    /// The sequence when it can still take elements, else null (with a warning naming `operation`).
    SequenceState* Editable(const char* operation) const;
    /// True when `tween` can join this sequence, else false with a warning naming `operation`.
    bool CanHold(const Tween& tween, const char* operation) const;
};

} // namespace engine
