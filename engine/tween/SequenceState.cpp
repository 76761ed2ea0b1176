/*
 * Plays a sorted list of tweens and callbacks from one clock. Adding an element keeps the list in
 * order and refreshes the cached length; Begin computes that length once more, then Seek and
 * ApplyEnd walk the list through PlayTo. User code run by an element can end the whole sequence in
 * the middle of a walk, so PlayTo and ApplyEnd check for that after every element.
 */
#include "engine/tween/SequenceState.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SequenceState::SequenceState() : TweenState(0) {}

SequenceState::~SequenceState() {
    for (Element& e : elements_)
        if (e.tween && e.tween->owner == this)
            e.tween->owner = nullptr;
}

void SequenceState::Add(double at, std::shared_ptr<TweenState> tween) {
    at = std::max(0.0, at);
    tween->nested = true;
    tween->owner = this;
    // Finds the place after elements of equal time: with starts 0, 1, 1, 2 a new one at 1 goes in
    // at index 3, which keeps the order of adding.
    auto pos = std::upper_bound(elements_.begin(), elements_.end(), at,
                                [](double t, const Element& e) { return t < e.at; });
    elements_.insert(pos, Element{at, std::move(tween), {}, false});
    lastStart_ = at;
    duration_ = Duration();
}

void SequenceState::AddCallback(double at, std::function<void()> callback) {
    at = std::max(0.0, at);
    auto pos = std::upper_bound(elements_.begin(), elements_.end(), at,
                                [](double t, const Element& e) { return t < e.at; });
    elements_.insert(pos, Element{at, nullptr, std::move(callback), false});
    lastStart_ = at;
    duration_ = Duration();
}

void SequenceState::ExtendTo(double end) {
    end_ = std::max(end_, end);
    duration_ = Duration();
}

double SequenceState::Duration() const {
    double end = end_;
    for (const Element& e : elements_)
        end = std::max(end, e.at + (e.tween ? e.tween->Length() : 0.0));
    return end;
}

bool SequenceState::Begin() {
    if (loops != 1) {
        Log::Warning("A sequence plays once; its loop count is not used.");
        loops = 1;
    }
    // An element's delay or loops may have changed through its handle since it was added, so the
    // end is computed again before StepTo reads it: a 2 s tween at 1 with delay 0.5 and 2 loops
    // ends at 5.5.
    duration_ = Duration();
    return true;
}

bool SequenceState::PlayTo(double time) {
    // Elements cannot be added once the sequence has started, so indices stay valid while callbacks run.
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        if (e.at > time + kTimeTolerance)
            break;
        if (e.tween) {
            e.tween->StepTo(std::max(0.0, time - e.at));
        } else if (!e.fired) {
            // Marked first, so a callback that completes the sequence is not run again by
            // ApplyEnd.
            e.fired = true;
            if (!Call("Sequence callback", e.callback))
                return false;
        }
        if (!CheckAlive())
            return false;
    }
    return true;
}

void SequenceState::Seek(double loopTime) {
    PlayTo(loopTime);
}

void SequenceState::ApplyEnd() {
    if (!PlayTo(duration_))
        return;
    // Whatever rounding left unfinished ends now, in timeline order.
    for (size_t i = 0; i < elements_.size(); ++i) {
        Element& e = elements_[i];
        if (e.tween) {
            // Does nothing to an element that has already ended; an endless one, counted as one
            // play in the length, is finished here.
            e.tween->Kill(true);
        } else if (!e.fired) {
            e.fired = true;
            if (!Call("Sequence callback", e.callback))
                return;
        }
        if (!CheckAlive())
            return;
    }
}

void SequenceState::OnKilled() {
    for (Element& e : elements_)
        if (e.tween)
            e.tween->Kill(false);
}

void SequenceState::Release() {
    TweenState::Release();
    // Emptied before the elements go, so a destructor run by their release finds none here.
    auto elements = std::move(elements_);
    elements_.clear();
    for (Element& e : elements)
        if (e.tween) {
            e.tween->Kill(false);
            e.tween->owner = nullptr;
            e.tween->Release();
        }
}

} // namespace engine
