#pragma once
// The push-message service, simulated on this desktop: a dependency check that answers on the main
// thread, a registration token and incoming messages raised as events. The device simulator (and the
// headless script) sends the token and messages. The service's state and its events belong to the
// current engine: a new engine has no token, no listeners and an available service. Main thread only.

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"

#include <string>

namespace engine {

class PushService {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    /// Checks the service's dependencies; the answer (dependencyStatus()) arrives at the next
    /// completion point, never inside the call.
    static AsyncOperation CheckAndFixDependenciesAsync();
    static DependencyStatus dependencyStatus();
    static const char* Name(DependencyStatus status);

    /// Raised with the registration token when the service has one (again after a refresh).
    static Event<std::string>& tokenReceived();
    /// Raised with the sender of an incoming message.
    static Event<std::string>& messageReceived();
    /// Asks for the current token; the operation completes at the next completion point.
    static AsyncOperation GetTokenAsync();
    static const std::string& token();

    // ---- the simulated service
    /// Whether the next dependency check finds everything available (the default) or not.
    static void SetAvailable(bool available);
    /// Gives the app a registration token (as at first start or a refresh): raises tokenReceived at
    /// the next completion point.
    static void SendToken(const std::string& token);
    /// Delivers a message from `sender` at the next completion point.
    static void SendMessage(const std::string& sender);
};

} // namespace engine
