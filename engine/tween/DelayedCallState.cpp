/*
 * Hands the wait to TweenState as its duration and makes the stored call in ApplyEnd; Release
 * drops the callable.
 */
#include "engine/tween/DelayedCallState.h"

namespace engine {

DelayedCallState::DelayedCallState(double seconds, std::function<void()> call)
    : TweenState(seconds), call_(std::move(call)) {
    unscaled = true;
}

void DelayedCallState::ApplyEnd() {
    Call("Delayed call", call_);
}

void DelayedCallState::Release() {
    TweenState::Release();
    call_ = nullptr;
}

} // namespace engine
