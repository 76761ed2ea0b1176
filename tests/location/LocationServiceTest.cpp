// The device's location service over its source: the simulator at the trail's start by default, and a
// source that goes away reads Failed while the last good position stays.

#include "engine/location/LocationService.h"

#include <gtest/gtest.h>

namespace {

using engine::LocationService;

/// A source fed by the test, whose status the test sets.
class FedSource : public engine::LocationSource {
public:
    void Start() override { status_ = Status::Running; }
    void Stop() override { status_ = Status::Stopped; }
    void Poll(double, std::vector<engine::LocationFix>& fixes) override {
        fixes.insert(fixes.end(), queued.begin(), queued.end());
        queued.clear();
        if (lose)
            status_ = Status::Lost;
    }
    std::string name() const override { return "fed"; }

    std::vector<engine::LocationFix> queued;
    bool lose = false;
};

TEST(LocationService, StartsOnTheSimulatorAtTheTrailsStart) {
    LocationService service;
    EXPECT_EQ(service.status(), LocationService::Status::Stopped);
    EXPECT_TRUE(service.isEnabledByUser());
    ASSERT_NE(service.simulated(), nullptr);
    service.Start();
    service.Update(1.0 / 60);
    EXPECT_EQ(service.status(), LocationService::Status::Running);
    ASSERT_TRUE(service.lastFix());
    EXPECT_EQ(service.lastFix()->latitude, 49.9985);
    EXPECT_EQ(service.lastFix()->longitude, 10.0);
}

TEST(LocationService, ASourceThatGoesAwayReadsFailedAndKeepsTheLastPosition) {
    LocationService service;
    auto owned = std::make_unique<FedSource>();
    FedSource& source = *owned;
    service.SetSource(std::move(owned));
    EXPECT_EQ(service.simulated(), nullptr);
    service.Start();
    source.queued.push_back({50.0015, 10.0025, 1.0, 5.0, false});
    service.Update(1.0 / 60);
    EXPECT_EQ(service.status(), LocationService::Status::Running);

    source.lose = true;
    service.Update(1.0 / 60);
    EXPECT_EQ(service.status(), LocationService::Status::Failed);
    ASSERT_TRUE(service.lastFix());
    EXPECT_EQ(service.lastFix()->latitude, 50.0015);
    EXPECT_EQ(service.lastFix()->longitude, 10.0025);
}

} // namespace
