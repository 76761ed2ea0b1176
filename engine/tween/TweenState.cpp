/*
 * Runs a tween's clock and moves it through its phases. StepTo waits out the delay, starts the
 * tween, then either seeks within the current play or finishes; Kill(true) uses the same Start and
 * Finish. User code may end the tween or destroy its objects at any point, so CheckAlive is asked
 * again after it and the work stops on false.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Guard.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

TweenState::TweenState(double duration) : duration_(std::max(0.0, duration)) {}

TweenState::~TweenState() = default;

// With delay 0.5 and duration 2, 3 loops give 6.5 and endless loops give 2.5.
double TweenState::Length() const {
    return delay + Duration() * std::max(loops, 1);
}

double TweenState::Elapsed() const {
    const double plays = loops < 0 ? std::numeric_limits<double>::infinity() : std::max(loops, 1);
    return std::clamp(time_ - delay, 0.0, Duration() * plays);
}

bool TweenState::CheckAlive() {
    if (!IsActive())
        return false;
    if ((target && !Object::Find(target)) || (bound && !Object::Find(bound))) {
        Abort();
        return false;
    }
    return true;
}

void TweenState::Abort() {
    if (!IsActive())
        return;
    // Set before OnKilled, so a nested call sees the tween as ended.
    phase_ = Phase::Killed;
    OnKilled();
}

void TweenState::StepTo(double time) {
    if (!CheckAlive())
        return;
    time_ = std::max(time_, time);
    if (phase_ == Phase::Waiting) {
        if (time_ < delay - kTimeTolerance)
            return;
        if (!Start())
            return;
    }
    const double body = std::max(0.0, time_ - delay);
    // With duration 2 and 3 loops, 5 s past the delay seeks 1 s into the third play and 6 s
    // finishes. A duration of 0 finishes at once, even with endless loops, which also keeps fmod
    // and Seek from dividing by 0. It is read after Start because a sequence updates it in Begin.
    if (duration_ <= 0 || (loops >= 0 && body >= duration_ * std::max(loops, 1) - kTimeTolerance)) {
        Finish(true);
        return;
    }
    if (!CheckAlive())
        return;
    Seek(std::fmod(body, duration_));
    if (CheckAlive())
        Call("Tween OnUpdate", onUpdate);
}

bool TweenState::Start() {
    // Set before any user code runs, so a completing kill from OnStart goes straight to Finish and
    // does not start the tween twice.
    phase_ = Phase::Playing;
    if (!CheckAlive() || !Begin() || !CheckAlive())
        return false;
    return Call("Tween OnStart", onStart);
}

void TweenState::Finish(bool stepped) {
    if (!CheckAlive())
        return;
    ApplyEnd();
    if (!CheckAlive())
        return;
    if (stepped && !Call("Tween OnUpdate", onUpdate))
        return;
    // Set before the callback, so a kill from inside OnComplete does nothing.
    phase_ = Phase::Completed;
    Call("Tween OnComplete", onComplete);
}

void TweenState::Kill(bool complete) {
    if (!IsActive())
        return;
    if (!complete) {
        Abort();
        return;
    }
    if (!CheckAlive())
        return;
    if (phase_ == Phase::Waiting && !Start())
        return;
    // Brings the clock to the end of the run, since Elapsed is computed from it.
    time_ = std::max(time_, Length());
    Finish(false);
}

void TweenState::Seek(double loopTime) {
    Apply(EvaluateEase(ease, static_cast<float>(loopTime / duration_)));
}

bool TweenState::Call(std::string_view what, const std::function<void()>& callback) {
    if (callback) {
        // A copy, so that the callback may replace itself through its handle while it runs.
        auto call = callback;
        Guarded(what, Context(), call);
    }
    return CheckAlive();
}

const Object* TweenState::Context() const {
    if (const Object* o = Object::Find(target))
        return o;
    return Object::Find(bound);
}

void TweenState::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

} // namespace engine
