/*
 * A handle to shared state: copies of an operation see the same status, progress, error and
 * callbacks, which is why const methods can change them. Completion and callbacks go through
 * Engine::Post instead of running inside the caller. A handle without state ignores these calls.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"

#include <algorithm>

namespace engine {

AsyncOperation AsyncOperation::Create() {
    AsyncOperation op;
    op.state_ = std::make_shared<State>();
    return op;
}

const std::string& AsyncOperation::error() const {
    static const std::string kEmpty = "no operation";
    return state_ ? state_->error : kEmpty;
}

void AsyncOperation::OnCompleted(std::function<void(const AsyncOperation&)> callback) const {
    if (!state_)
        return;
    // Between Complete and its posted function the status is still InProgress, so a callback added
    // then is queued and runs with the others.
    if (state_->status == Status::InProgress) {
        state_->callbacks.push_back(std::move(callback));
        return;
    }
    AsyncOperation self = *this;
    Engine::Post([self, callback = std::move(callback)] {
        Guarded("Completion callback", nullptr, [&] { callback(self); });
    });
}

void AsyncOperation::SetProgress(float progress) const {
    if (state_ && state_->status == Status::InProgress)
        state_->progress = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Complete(bool succeeded, std::string error) const {
    if (!state_ || state_->status != Status::InProgress)
        return;
    AsyncOperation self = *this;
    // The status changes at the completion point too, so that nothing sees the operation done inside
    // the call that finished it.
    Engine::Post([self, succeeded, error = std::move(error)]() mutable {
        // Status, progress and error are set before the callbacks run, so that they read the final
        // result. Progress becomes 1 on failure too.
        self.state_->status = succeeded ? Status::Succeeded : Status::Failed;
        self.state_->progress = 1;
        self.state_->error = std::move(error);
        auto callbacks = std::move(self.state_->callbacks);
        self.state_->callbacks.clear();
        for (auto& cb : callbacks)
            Guarded("Completion callback", nullptr, [&] { cb(self); });
    });
}

} // namespace engine
