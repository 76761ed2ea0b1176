/*
 * Keeps delayed calls in one flat list and, in each phase, repeatedly picks the earliest due entry
 * and runs it under Guarded. Cancelling only flags an entry, so a callback may cancel calls while
 * the phase runs; flagged entries and those whose owner is gone are erased at its end.
 */
#include "engine/core/InvokeScheduler.h"

#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void InvokeScheduler::Add(ObjectId owner, std::function<void()> call, double due, float rate) {
    entries_.push_back({owner, nextSequence_++, due, rate, std::move(call)});
}

void InvokeScheduler::Cancel(ObjectId owner) {
    for (auto& e : entries_)
        if (e.owner == owner)
            e.cancelled = true;
}

bool InvokeScheduler::Has(ObjectId owner) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == owner && !e.cancelled; });
}

void InvokeScheduler::RunDue() {
    const double now = Time::GameTimeAsDouble() + 1e-9;
    // Calls scheduled while this phase runs wait for the next one, so a repeating call with a rate of
    // 0 runs once per frame rather than forever.
    const uint64_t lastSequence = nextSequence_;
    while (true) {
        Entry* next = nullptr;
        for (auto& e : entries_) {
            if (e.cancelled || e.due > now || e.sequence >= lastSequence)
                continue;
            if (!next || e.due < next->due || (e.due == next->due && e.sequence < next->sequence))
                next = &e;
        }
        if (!next)
            break;
        Object* owner = Object::Find(next->owner);
        if (!owner) {
            next->cancelled = true;
            continue;
        }
        // Copied, and the entry updated before the call, because the call may add entries and
        // reallocate the vector, leaving `next` dangling.
        std::function<void()> call = next->call;
        if (next->rate >= 0) {
            // Runs once per phase even when late: due 1.0 at rate 0.5 with now at 2.2 becomes 1.5
            // and waits for the next phase.
            next->due += std::max(next->rate, 1e-6f);
            next->sequence = nextSequence_++; // after this phase
        } else {
            next->cancelled = true;
        }
        Guarded("Delayed call", owner, [&] { call(); });
    }
    std::erase_if(entries_, [](const Entry& e) { return e.cancelled || !Object::Find(e.owner); });
}

} // namespace engine
