/*
 * Runs coroutines in steps: a step goes from one wait to the next, and a RoutineEntry records the
 * wait in between. Start takes over the coroutine frame and runs the first step; ResumeDue checks
 * the recorded waits and resumes the innermost coroutine through Resume. Awaiting a nested Routine
 * moves the entry's leaf down to it, and its end moves the leaf back up. Finish ends a routine by
 * destroying its frame, and Compact drops ended entries once depth_ is back at zero.
 */
#include "engine/core/Routine.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

// A nested routine that ends passes control straight to its caller within the same step. The top
// routine has no continuation, so the no-op handle returns control to Resume, which then sees
// top.done().
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    auto& p = h.promise();
    if (p.continuation) {
        if (p.entry)
            p.entry->leaf = p.continuation;
        return p.continuation;
    }
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    auto& child = handle_.promise();
    // The child shares its caller's entry, so a wait begun inside it is recorded where the
    // scheduler looks, and leaf makes the next step resume the child and not the suspended caller.
    child.entry = parent.promise().entry;
    child.continuation = parent;
    if (child.entry)
        child.entry->leaf = handle_;
    return handle_;
}

// Rethrows inside the awaiting routine, which may catch the fault; otherwise it climbs level by
// level to the top promise, where Resume reports it.
void Routine::await_resume() {
    if (handle_ && handle_.promise().error)
        std::rethrow_exception(handle_.promise().error);
}

namespace {
// Waits begun between frames (by a scene load at the end of a frame) count from the frame's end.
double GameTimeNow() {
    Engine* e = Engine::TryCurrent();
    return e ? e->GameTimeNow() : Time::GameTimeAsDouble();
}
double UnscaledTimeNow() {
    Engine* e = Engine::TryCurrent();
    return e ? e->UnscaledTimeNow() : Time::UnscaledTimeAsDouble();
}
} // namespace

namespace detail {
void BeginWait(RoutineEntry* entry, RoutineWait wait) {
    if (!entry)
        return;
    wait.frame = Time::FrameCount();
    entry->wait = std::move(wait);
}
} // namespace detail

void WaitForNextFrame::await_suspend(Routine::Handle h) const {
    detail::BeginWait(h.promise().entry, {RoutineWait::Kind::NextFrame});
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    RoutineWait w{RoutineWait::Kind::GameSeconds};
    w.until = GameTimeNow() + seconds;
    detail::BeginWait(h.promise().entry, std::move(w));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineWait w{RoutineWait::Kind::RealSeconds};
    w.until = UnscaledTimeNow() + seconds;
    detail::BeginWait(h.promise().entry, std::move(w));
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineWait w{RoutineWait::Kind::Until};
    w.condition = condition;
    detail::BeginWait(h.promise().entry, std::move(w));
}

void WaitForOperation::await_suspend(Routine::Handle h) const {
    RoutineWait w{RoutineWait::Kind::Operation};
    w.operation = operation;
    detail::BeginWait(h.promise().entry, std::move(w));
}

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h)
        return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner.Id();
    entry->ownerPtr = &owner;
    entry->top = h;
    entry->leaf = h;
    h.promise().entry = entry.get();
    // The entry lives on the heap, so this reference holds even when the first step starts other
    // routines and entries_ reallocates.
    RoutineEntry& e = *entry;
    entries_.push_back(std::move(entry));
    Resume(e);
    // Read before Compact, which frees the entry if the routine has already ended.
    RoutineHandle handle{e.top ? e.id : 0};
    if (depth_ == 0)
        Compact();
    return handle;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.running = true;
    e.wait = {};
    ++depth_;
    e.leaf.resume();
    --depth_;
    e.running = false;
    if (e.top.done()) {
        if (auto error = e.top.promise().error) {
            Object* owner = Object::Find(e.owner);
            try {
                std::rethrow_exception(error);
            } catch (...) {
                ReportCallbackFault("Routine", owner);
            }
        }
        Finish(e);
    } else if (e.stopped) {
        Finish(e);
    }
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    e.stopped = true;
    // Destroying a coroutine that is not suspended is undefined behaviour, so a routine that stops
    // itself is only marked here.
    if (e.running)
        return; // finished once the running step suspends
    if (e.top) {
        auto top = std::exchange(e.top, {});
        e.leaf = {};
        // Destroying the top frame also destroys the nested Routine objects it holds, and with
        // them their frames.
        top.destroy();
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle)
        return;
    for (auto& e : entries_)
        if (e->id == handle.id && e->top) {
            Finish(*e);
            break;
        }
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    ObjectId id = owner.Id();
    for (auto& e : entries_)
        if (e->owner == id && e->top)
            Finish(*e);
    if (depth_ == 0)
        Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    if (!handle)
        return false;
    for (auto& e : entries_)
        if (e->id == handle.id)
            return e->top && !e->stopped;
    return false;
}

void RoutineScheduler::ResumeDue() {
    const int frame = Time::FrameCount();
    const double now = Time::GameTimeAsDouble();
    const double nowReal = Time::UnscaledTimeAsDouble();
    // Absorbs rounding: with until at 2.5, a clock at 2.5 minus 1e-10 already counts as due.
    constexpr double kSlack = 1e-9;
    // Keeps Compact from shifting entries_ while the loop indexes it; an index is used since a
    // step may append entries.
    ++depth_;
    const size_t count = entries_.size(); // routines started during this phase already ran their first step
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& e = *entries_[i];
        if (!e.top || e.stopped || e.running)
            continue;
        if (!Object::Find(e.owner)) {
            Finish(e);
            continue;
        }
        const RoutineWait& w = e.wait;
        bool due = false;
        // A wait begun in frame 10 is first looked at in frame 11, even one of zero seconds.
        if (frame > w.frame) {
            switch (w.kind) {
            case RoutineWait::Kind::None:
            case RoutineWait::Kind::NextFrame:
                due = true;
                break;
            case RoutineWait::Kind::GameSeconds:
                due = now + kSlack >= w.until;
                break;
            case RoutineWait::Kind::RealSeconds:
                due = nowReal + kSlack >= w.until;
                break;
            case RoutineWait::Kind::Until: {
                // An empty condition never comes due. When Guarded returns false the routine ends,
                // so the condition is not called again in later frames.
                bool ok = Guarded("Routine wait condition", e.ownerPtr,
                                  [&] { due = w.condition && w.condition(); });
                if (!ok) {
                    Finish(e);
                    continue;
                }
                break;
            }
            case RoutineWait::Kind::Operation:
                due = w.operation.isDone();
                break;
            }
        }
        if (due)
            Resume(e);
    }
    --depth_;
    if (depth_ == 0)
        Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const std::unique_ptr<RoutineEntry>& e) { return !e->top && !e->running; });
}

void RoutineScheduler::Clear() {
    for (auto& e : entries_)
        if (e->top) {
            auto top = std::exchange(e->top, {});
            top.destroy();
        }
    entries_.clear();
}

size_t RoutineScheduler::Count() const {
    // Leaves out a routine stopped from within its own step, whose frame still exists until that
    // step suspends.
    return std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return e->top && !e->stopped; });
}

} // namespace engine
