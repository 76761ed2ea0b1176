#pragma once
// An asynchronous operation as the game sees it: a shared handle to its state, which the engine marks
// done on the main thread, at the frame's completion point (never inside the call that started it).

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AsyncOperation {
public:
    enum class Status { InProgress, Succeeded, Failed };

    /// A new operation in progress.
    static AsyncOperation Create();
    /// An empty handle: reads as done and failed.
    AsyncOperation() = default;

    bool isDone() const { return !state_ || state_->status != Status::InProgress; }
    Status status() const { return state_ ? state_->status : Status::Failed; }
    bool succeeded() const { return status() == Status::Succeeded; }
    /// 0..1 while in progress, 1 once done.
    float progress() const { return isDone() ? 1.0f : state_->progress; }
    /// The error's message when failed; empty otherwise.
    const std::string& error() const;

    /// Runs `callback` when the operation completes, on the main thread; at the next completion point
    /// when it is already done.
    void OnCompleted(std::function<void(const AsyncOperation&)> callback) const;

    // For the code that runs the operation.
    void SetProgress(float progress) const;
    /// Marks the operation done and queues its completion callbacks on the engine's completion point.
    void Complete(bool succeeded, std::string error = {}) const;

    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const AsyncOperation& a, const AsyncOperation& b) { return a.state_ == b.state_; }

private:
    struct State {
        Status status = Status::InProgress;
        float progress = 0;
        std::string error;
        std::vector<std::function<void(const AsyncOperation&)>> callbacks;
    };
    std::shared_ptr<State> state_;
};

} // namespace engine
