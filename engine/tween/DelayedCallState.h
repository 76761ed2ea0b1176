#pragma once
// A call made once its wait is over: a tween without a value whose completion is the call.

#include "engine/tween/TweenState.h"

#include <functional>

namespace engine {

class DelayedCallState final : public TweenState {
public:
    /// Waits `seconds` of unscaled time unless set otherwise.
    DelayedCallState(double seconds, std::function<void()> call);

    void Release() override;

protected:
    void ApplyEnd() override;

private:
    std::function<void()> call_;
};

} // namespace engine
