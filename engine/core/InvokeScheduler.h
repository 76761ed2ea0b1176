#pragma once
// Delayed and repeating calls owned by behaviours, on scaled game time.

#include "engine/core/Object.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class InvokeScheduler {
public:
    void Add(ObjectId owner, std::function<void()> call, double due, float rate);
    void Cancel(ObjectId owner);
    bool Has(ObjectId owner) const;
    /// The delayed-calls phase: runs every call that is due, in order of due time, then of scheduling.
    void RunDue();
    void Clear() { entries_.clear(); }

private:
    struct Entry {
        ObjectId owner;
        uint64_t sequence;
        double due;
        float rate; // below 0: not repeating
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Entry> entries_;
    uint64_t nextSequence_ = 1;
};

} // namespace engine
