/*
 * Connects a scene's component to the push-message service, which outlives it. Waking claims the
 * single instance, requests the permission if needed and starts an asynchronous dependency check;
 * the two handlers are added only when that check reports the service available. The app flag
 * records that they were added, and destruction relies on it to know whether there is anything to
 * remove. Token text passes through MaskToken before it is logged.
 */
#include "game/Scripts/Notifications/NotificationsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/PermissionService.h"
#include "engine/device/PushService.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

void NotificationsManager::Register(engine::TypeRegistry& r) {
    r.Component<NotificationsManager>("NotificationsManager")
        .Field("debugLog", &NotificationsManager::debugLog)
        .Method("GetToken", &NotificationsManager::GetToken);
}

void NotificationsManager::Awake() {
    // A copy that loses the claim stops here, so it asks for nothing, adds no handlers and leaves
    // app false.
    if (!Tovik::Utils::ClaimSingleton(instance, this, Tovik::Utils::SingletonLifetime::Scene,
                                      Tovik::Utils::SingletonCopy::RemovesObject))
        return;
    if (!engine::PermissionService::IsGranted(engine::PermissionService::kPostNotifications))
        engine::PermissionService::Request(engine::PermissionService::kPostNotifications);
    // The check may finish after the scene has gone. The captured reference then tests false and
    // the callback ends without touching the component.
    engine::Ref<NotificationsManager> self = this;
    engine::PushService::CheckAndFixDependenciesAsync().OnCompleted([self](const engine::AsyncOperation&) {
        if (!self)
            return;
        const auto status = engine::PushService::dependencyStatus();
        if (status != engine::PushService::DependencyStatus::Available) {
            engine::Log::Error(
                std::string("The push-message service is not available: its dependencies are not all "
                            "there (") +
                engine::PushService::Name(status) + ")");
            return;
        }
        self->app = true;
        engine::PushService::tokenReceived().AddListener(self.Get(), &NotificationsManager::OnTokenReceived);
        engine::PushService::messageReceived().AddListener(self.Get(),
                                                           &NotificationsManager::OnMessageReceived);
    });
}

void NotificationsManager::OnDestroy() {
    // The service outlives this component; leaving the handlers would pile them up with every load.
    if (!app)
        return;
    engine::PushService::tokenReceived().RemoveListener(this, &NotificationsManager::OnTokenReceived);
    engine::PushService::messageReceived().RemoveListener(this, &NotificationsManager::OnMessageReceived);
}

std::string NotificationsManager::MaskToken(const std::string& token) {
    // The length test keeps size() - 4 from wrapping below zero, which would make substr throw. A
    // 152-character token ending in "x9Qz" becomes "...x9Qz (152 characters)"; an empty one
    // becomes "... (0 characters)".
    const std::string tail = token.size() > 4 ? token.substr(token.size() - 4) : token;
    return "..." + tail + " (" + std::to_string(token.size()) + " characters)";
}

void NotificationsManager::OnTokenReceived(const std::string& token) {
    if (debugLog)
        engine::Log::Message("Received Registration Token: " + MaskToken(token));
}

void NotificationsManager::OnMessageReceived(const std::string& sender) {
    if (debugLog)
        engine::Log::Message("Received a new message from: " + sender);
}

void NotificationsManager::GetToken() {
    engine::Ref<NotificationsManager> self = this;
    engine::PushService::GetTokenAsync().OnCompleted([self](const engine::AsyncOperation& request) {
        // debugLog is read when the answer arrives, not when the token was requested, so switching
        // it on in between still logs the result.
        if (!self || !self->debugLog)
            return;
        if (request.succeeded())
            engine::Log::Message("Token: " + MaskToken(engine::PushService::token()));
        else
            engine::Log::Warning("Token: none, " + request.error());
    });
}
