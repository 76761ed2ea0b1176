/*
 * Polls the source into a reused buffer and counts the fixes that the filter accepts, in the order
 * they came.
 */
#include "engine/location/LocationFeed.h"

namespace engine {

// source_ must stay declared before filter_, whose initializer asks it for the name.
LocationFeed::LocationFeed(std::unique_ptr<LocationSource> source)
    : source_(std::move(source)), filter_(source_->name()) {}

int LocationFeed::Update(double deltaTime) {
    fixes_.clear();
    source_->Poll(deltaTime, fixes_);
    int good = 0;
    for (const LocationFix& fix : fixes_)
        good += filter_.Accept(fix) ? 1 : 0;
    return good;
}

} // namespace engine
