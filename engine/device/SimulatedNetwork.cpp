#include "engine/device/SimulatedNetwork.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> enabled{false};
std::atomic<bool> online{true};
// Negative: pings never answer.
std::atomic<float> pingDelay{SimulatedNetwork::kDefaultPingDelay};

} // namespace

void SimulatedNetwork::SetEnabled(bool on) {
    enabled.store(on);
}
bool SimulatedNetwork::IsEnabled() {
    return enabled.load();
}

void SimulatedNetwork::SetOnline(bool on) {
    online.store(on);
}
bool SimulatedNetwork::IsOnline() {
    return online.load();
}

void SimulatedNetwork::SetPingDelay(float seconds) {
    pingDelay.store(seconds > 0 ? seconds : 0.0f); // NaN counts as 0
}
void SimulatedNetwork::SetPingNever() {
    pingDelay.store(-1.0f);
}
float SimulatedNetwork::PingDelay() {
    return pingDelay.load();
}

void SimulatedNetwork::ResetForTests() {
    enabled.store(false);
    online.store(true);
    pingDelay.store(kDefaultPingDelay);
}

} // namespace engine
