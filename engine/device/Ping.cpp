/*
 * Hands a shared request to the current engine's ping service and reads the result back from it;
 * cancelling marks that same request.
 */
#include "engine/device/Ping.h"

#include "engine/core/Log.h"

namespace engine {

Ping::Ping(std::string address) : state_(std::make_shared<PingService::Request>(std::move(address))) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) {
        Log::Warning("Ping of " + state_->address +
                     " started with no engine running; it cannot be answered.");
        return;
    }
    engine->Service<PingService>().Start(state_);
}

Ping::~Ping() {
    Cancel();
}

Ping& Ping::operator=(Ping&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

const std::string& Ping::Address() const {
    static const std::string kNone;
    return state_ ? state_->address : kNone;
}

void Ping::Cancel() {
    if (!state_)
        return;
    // The flag discards an answer that is already posted, while the stop request only reaches the
    // probe.
    state_->abandoned = true;
    state_->stop.request_stop();
}

} // namespace engine
