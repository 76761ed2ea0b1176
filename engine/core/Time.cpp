/*
 * Keeps the current engine's clock. BeginFrame opens a frame, then the driver calls NextFixedStep
 * until it returns false, running one fixed step for each true. Without a current clock, these
 * calls do nothing.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// At most this many fixed steps run in one frame, so a long frame does not spiral.
constexpr int kMaxFixedStepsPerFrame = 8;

} // namespace

Time::Clock::Clock() {
    current_ = this;
}

Time::Clock::~Clock() {
    // A clock made later may have taken over; it must stay current.
    if (current_ == this)
        current_ = nullptr;
}

void Time::SetTimeScale(float scale) {
    if (current_)
        current_->timeScale_ = std::max(0.0f, scale);
}

void Time::SetFixedDeltaTime(float step) {
    if (current_)
        current_->fixedDeltaTime_ = std::max(0.0001f, step);
}

void Time::BeginFrame(float unscaledDelta) {
    if (!current_)
        return;
    Clock& c = *current_;
    // Written as a negation so that NaN counts as empty too.
    c.emptyFrame_ = !(unscaledDelta > 0);
    if (c.emptyFrame_)
        unscaledDelta = 1e-6f;
    // The previous frame's durations are added only now, so times read during a frame are those of
    // its start.
    if (c.frameCount_ > 0) {
        c.gameTime_ += c.deltaTime_;
        c.unscaledTime_ += c.unscaledDeltaTime_;
    }
    c.frameCount_ += 1;
    c.unscaledDeltaTime_ = unscaledDelta;
    c.deltaTime_ = unscaledDelta * c.timeScale_;
    c.frameEndGameTime_ = c.gameTime_ + c.deltaTime_;
    c.fixedStepsThisFrame_ = 0;
}

bool Time::NextFixedStep() {
    if (!current_)
        return false;
    Clock& c = *current_;
    if (c.emptyFrame_)
        return false;
    if (c.fixedStepsThisFrame_ >= kMaxFixedStepsPerFrame) {
        // Drop the backlog rather than fall further behind.
        c.fixedTime_ = std::max(c.fixedTime_, c.frameEndGameTime_ - c.fixedDeltaTime_);
        return false;
    }
    // The tolerance keeps rounding from delaying a step that ends exactly with the frame.
    if (c.fixedTime_ + c.fixedDeltaTime_ > c.frameEndGameTime_ + 1e-9)
        return false;
    c.fixedTime_ += c.fixedDeltaTime_;
    c.fixedStepsThisFrame_ += 1;
    return true;
}

} // namespace engine
