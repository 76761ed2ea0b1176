#pragma once
// Starts the push-message service when it wakes, asks for the notification permission, and logs the
// registration token (masked) and incoming messages when its debug switch is on. It belongs to the
// scene that carries it: each load of that scene starts a new one.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

class NotificationsManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    static inline engine::Ref<NotificationsManager> instance;

    /// Log tokens and messages.
    bool debugLog = false;
    /// The push service is started and its handlers are added.
    bool app = false;

    void Awake() override;
    /// Removes the handlers it added to the push service.
    void OnDestroy() override;
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& sender);
    /// Asks the push service for the registration token; once it answers, and when debugLog is set,
    /// logs "Token: " and the token (masked), or a warning that there is none yet.
    void GetToken();

    /// A token as it may appear in a log: its last four characters and its length.
    static std::string MaskToken(const std::string& token);
};
