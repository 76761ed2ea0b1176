/*
 * Holds the simulation's settings per engine; queries go through Read(), which falls back to
 * constant defaults when no engine is current, while setters go through Write(), which needs one.
 */
#include "engine/device/SimulatedNetwork.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    bool enabled = false;
    bool online = true;
    // Negative: pings never answer.
    float pingDelay = SimulatedNetwork::kDefaultPingDelay;
};

/// The current engine's settings, or the defaults with no engine.
const State& Read() {
    // Uses the same member initializers as a new engine's State, so both give identical answers.
    static const State kDefaults;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Service<State>() : kDefaults;
}

State& Write() {
    return Engine::Current().Service<State>();
}

} // namespace

void SimulatedNetwork::SetEnabled(bool on) {
    Write().enabled = on;
}
bool SimulatedNetwork::IsEnabled() {
    return Read().enabled;
}

void SimulatedNetwork::SetOnline(bool on) {
    Write().online = on;
}
bool SimulatedNetwork::IsOnline() {
    return Read().online;
}

void SimulatedNetwork::SetPingDelay(float seconds) {
    // Negative values are reserved for SetPingNever, hence the clamp: -2 is stored as 0, not as
    // "never".
    Write().pingDelay = seconds > 0 ? seconds : 0.0f; // NaN counts as 0
}
void SimulatedNetwork::SetPingNever() {
    Write().pingDelay = -1.0f;
}
float SimulatedNetwork::PingDelay() {
    return Read().pingDelay;
}

} // namespace engine
