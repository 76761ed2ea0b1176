/*
 * Forwards each handle call to the shared state, if there is one. Setters go through Live, so they
 * change nothing on an empty or ended tween, and they return the handle for chaining. Elapsed and
 * Duration read the state directly and still answer after the tween has ended.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

#include <algorithm>

namespace engine {

TweenState* Tween::Live() const {
    return state_ && state_->IsActive() ? state_.get() : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenState* s = Live())
        s->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Played time is the clock minus the delay, so a delay changed after the start would shift
    // what has already been played.
    if (TweenState* s = Live(); s && s->CurrentPhase() == TweenState::Phase::Waiting)
        s->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetTarget(Object* target) {
    // Kept as an id, so a destroyed target is found missing by lookup instead of leaving a
    // dangling pointer.
    if (TweenState* s = Live())
        s->target = target ? target->Id() : ObjectId{};
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (TweenState* s = Live())
        s->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    // 0 counts as one play; a negative count is kept and means endless.
    if (TweenState* s = Live())
        s->loops = loops == 0 ? 1 : loops;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (TweenState* s = Live())
        s->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenState* s = Live())
        s->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenState* s = Live())
        s->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    return state_ && state_->CurrentPhase() == TweenState::Phase::Playing;
}

float Tween::Elapsed() const {
    return state_ ? static_cast<float>(state_->Elapsed()) : 0.0f;
}

float Tween::Duration() const {
    return state_ ? static_cast<float>(state_->Duration()) : 0.0f;
}

void Tween::Kill(bool complete) {
    // A copy keeps the state alive should the tween's own callbacks drop the last other handle.
    if (auto state = state_)
        state->Kill(complete);
}

} // namespace engine
