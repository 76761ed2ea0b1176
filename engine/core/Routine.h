#pragma once
// Routines: C++20 coroutines started on a behaviour.
//
//   Routine Blink(Behaviour& self) { while (true) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartRoutine(Blink(*this));
//
// A routine runs synchronously up to its first wait, inside StartRoutine. It is then resumed in the
// routines phase of a later frame (after every Update) once its wait is over; no wait resumes in the
// frame it began. It ends when its body returns, when it is stopped, when its behaviour is destroyed or
// when the behaviour's object is deactivated; disabling only the behaviour does not end it. A fault
// raised in a step ends the routine and is logged. `co_await` on another Routine runs it as a nested
// step and resumes when it ends; a fault in it is raised in the caller.
//
// Pitfall: g++ 12 destroys a lambda written directly inside a co_await expression twice (its captures
// are released twice). Name the lambda first: `auto done = [op] { ... }; co_await WaitUntil(done);`.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Object.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;
struct RoutineEntry;

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, NextFrame, GameSeconds, RealSeconds, Until, Operation };
    Kind kind = Kind::None;
    int frame = 0;    // the frame in which the wait began
    double until = 0; // GameSeconds / RealSeconds: the time at which it is over
    std::function<bool()> condition;
    AsyncOperation operation;
};

class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Nested routine: runs inside the awaiting routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine, for StopRoutine. Empty when the routine could not be started or has
/// already ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

namespace detail {
void BeginWait(RoutineEntry* entry, RoutineWait wait);
}

/// Resume in the next frame, after its updates.
struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of scaled game time have passed (at the earliest in the next frame).
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume once `seconds` of unscaled time have passed; not slowed or stopped by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume in the first frame (from the next one on) in which `condition` holds; checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resume in the first frame after the operation is done.
struct WaitForOperation {
    AsyncOperation operation;
    explicit WaitForOperation(AsyncOperation op) : operation(std::move(op)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// One running routine.
struct RoutineEntry {
    uint64_t id = 0;
    ObjectId owner;
    Behaviour* ownerPtr = nullptr;
    Routine::Handle top;
    std::coroutine_handle<> leaf; // the innermost nested routine, the one to resume
    RoutineWait wait;
    bool running = false;
    bool stopped = false;
};

/// The engine's routine runner; one per engine.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    /// Starts `routine` on `owner` and runs it to its first wait. Returns an empty handle when it
    /// already ended by then.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    /// Ends every routine of `owner` (stopping, destruction, deactivation).
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;

    /// The routines phase of a frame: resumes every routine whose wait is over.
    void ResumeDue();
    /// Ends every routine (engine shut-down).
    void Clear();

    size_t Count() const;

private:
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void Compact();

    std::vector<std::unique_ptr<RoutineEntry>> entries_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
};

} // namespace engine
