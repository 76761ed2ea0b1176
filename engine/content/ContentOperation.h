#pragma once
// A handle to an operation of the content-bundle service, with the result of type T:
//   int64_t                  GetDownloadSize (bytes not yet cached), DownloadDependencies (bytes fetched)
//   const ContentTemplate*   LoadTemplate
//   DataAsset*               LoadAsset
//   Scene                    LoadScene (the loaded scene; not valid while it waits for activation)
// Copies share one state. The operation is done, and its OnCompleted callbacks run, on the main thread
// at the engine's completion point; never inside the call that started it. progress(),
// downloadedBytes() and totalBytes() change there too, once per frame at most.

#include "engine/content/ContentOperationState.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

template <class T>
class ContentOperation {
public:
    /// An empty handle: done and failed.
    ContentOperation() = default;
    explicit ContentOperation(std::shared_ptr<ContentOperationState> state) : state_(std::move(state)) {}

    bool isDone() const { return Operation().isDone(); }
    AsyncOperation::Status status() const { return Operation().status(); }
    bool succeeded() const { return Operation().succeeded(); }
    /// The error's message when failed; empty otherwise.
    const std::string& error() const { return Operation().error(); }
    /// Why it failed (None when it has not): what the player is told depends on it.
    ContentFailure failure() const { return state_ ? state_->failure : ContentFailure::Content; }
    /// Downloaded over total bytes, 0..1; 1 once done.
    float progress() const { return Operation().progress(); }
    /// Bytes of this operation's downloads so far (what a loading bar shows).
    int64_t downloadedBytes() const { return state_ ? state_->downloadedBytes : 0; }
    /// Bytes this operation has to download; 0 until the cache is checked, and when all is cached.
    int64_t totalBytes() const { return state_ ? state_->totalBytes : 0; }
    /// The entry key or label asked for.
    const std::string& KeyOrLabel() const {
        static const std::string kNone;
        return state_ ? state_->keyOrLabel : kNone;
    }

    /// The result once succeeded; a null or zero value before and on failure.
    T Result() const {
        if (!state_ || !succeeded())
            return T{};
        if constexpr (std::is_same_v<T, int64_t>)
            return state_->size;
        else if constexpr (std::is_same_v<T, const ContentTemplate*>)
            return state_->contentTemplate;
        else if constexpr (std::is_same_v<T, DataAsset*>)
            return state_->asset;
        else
            return state_->scene;
    }

    /// The operation as the engine sees it: to wait for in a routine (WaitForOperation).
    AsyncOperation Operation() const { return state_ ? state_->operation : AsyncOperation(); }
    /// Runs `callback` on the main thread when the operation completes (at the next completion point
    /// when it is already done).
    void OnCompleted(std::function<void(const ContentOperation&)> callback) const {
        // A weak hold, so that a callback kept by an operation that never completes keeps nothing
        // alive; the service keeps the state until the completion callbacks have run.
        if (isDone()) {
            ContentOperation self = *this;
            Operation().OnCompleted(
                [self, callback = std::move(callback)](const AsyncOperation&) { callback(self); });
            return;
        }
        std::weak_ptr<ContentOperationState> weak = state_;
        Operation().OnCompleted([weak, callback = std::move(callback)](const AsyncOperation&) {
            if (auto state = weak.lock())
                callback(ContentOperation(std::move(state)));
        });
    }

    /// The service's number for the operation; 0 for an empty handle.
    uint64_t id() const { return state_ ? state_->id : 0; }
    explicit operator bool() const { return state_ != nullptr; }
    friend bool operator==(const ContentOperation& a, const ContentOperation& b) {
        return a.state_ == b.state_;
    }

private:
    std::shared_ptr<ContentOperationState> state_;
};

} // namespace engine
