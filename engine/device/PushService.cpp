/*
 * Keeps the simulated push service's state as a service of the current engine and reaches it
 * through S() on each call. Sent tokens and messages are posted to the engine, and listeners are
 * invoked when the posted call runs.
 */
#include "engine/device/PushService.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    bool available = true;
    // Reads as unavailable until the first dependency check, even though available starts out
    // true.
    PushService::DependencyStatus status = PushService::DependencyStatus::UnavailableOther;
    std::string token;
    Event<std::string> tokenReceived;
    Event<std::string> messageReceived;
};

State& S() {
    return Engine::Current().Service<State>();
}

} // namespace

AsyncOperation PushService::CheckAndFixDependenciesAsync() {
    AsyncOperation op = AsyncOperation::Create();
    S().status = S().available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    op.Complete(true);
    return op;
}

PushService::DependencyStatus PushService::dependencyStatus() {
    return S().status;
}

const char* PushService::Name(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

Event<std::string>& PushService::tokenReceived() {
    return S().tokenReceived;
}
Event<std::string>& PushService::messageReceived() {
    return S().messageReceived;
}

AsyncOperation PushService::GetTokenAsync() {
    AsyncOperation op = AsyncOperation::Create();
    // An empty token counts as none, so the operation then completes as failed with a reason.
    op.Complete(!S().token.empty(), S().token.empty() ? "no token yet" : "");
    return op;
}

const std::string& PushService::token() {
    return S().token;
}

void PushService::SetAvailable(bool available) {
    // Leaves the last reported status alone; the next check picks the new value up.
    S().available = available;
}

void PushService::SendToken(const std::string& token) {
    Engine::Post([token] {
        // Stored before the event is raised, so a listener that calls token() already gets the new
        // one.
        S().token = token;
        S().tokenReceived.Invoke(token);
    });
}

void PushService::SendMessage(const std::string& sender) {
    Engine::Post([sender] { S().messageReceived.Invoke(sender); });
}

} // namespace engine
