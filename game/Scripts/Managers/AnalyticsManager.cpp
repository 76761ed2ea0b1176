/*
 * Carries one yes-or-no consent from the settings store or from SetAllowed to the analytics
 * service. At start, Awake claims the singleton and CheckAllowed settles the value; a later
 * SetAllowed stores it first. Both paths end in ApplyAnalytics, so the service is told the current
 * consent even when nothing was ever stored.
 */
#include "game/Scripts/Managers/AnalyticsManager.h"

#include "engine/core/Engine.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AnalyticsService.h"
#include "engine/device/SettingsStore.h"
#include "game/Scripts/Utils/ClaimSingleton.h"

void AnalyticsManager::Register(engine::TypeRegistry& r) {
    r.Component<AnalyticsManager>("AnalyticsManager")
        .Field("analyticsAllowed", &AnalyticsManager::analyticsAllowed)
        .Method("SetAllowed", &AnalyticsManager::SetAllowed);
}

void AnalyticsManager::Awake() {
    // A copy that loses the claim stops here; going on would apply its own consent after the
    // surviving instance had applied the real one.
    if (!Tovik::Utils::ClaimSingleton(instance, this, Tovik::Utils::SingletonLifetime::Run,
                                      Tovik::Utils::SingletonCopy::RemovesComponent))
        return;
    CheckAllowed();
}

void AnalyticsManager::SetAllowed(bool allowed) {
    engine::SettingsStore::SetString("analytics", engine::TextFormat::ToText(allowed));
    analyticsAllowed = allowed;
    ApplyAnalytics(allowed);
}

void AnalyticsManager::CheckAllowed() {
    // Without a stored key the component's own field value stands; it is applied below but not
    // written to the store.
    if (engine::SettingsStore::HasKey("analytics")) {
        bool allowed = false;
        // An unreadable value must not leave the service collecting by its own default: it refuses.
        if (!engine::TextFormat::ParseBool(engine::SettingsStore::GetString("analytics"), allowed))
            allowed = false;
        analyticsAllowed = allowed;
    }
    ApplyAnalytics(analyticsAllowed);
}

void AnalyticsManager::ApplyAnalytics(bool allowed) {
    using S = engine::AnalyticsService;
    const auto denied = S::ConsentStatus::Denied;
    // Consent goes in before the switch, so collection is not turned on under an older consent
    // map.
    S::SetConsent({{S::ConsentType::AdStorage, denied},
                   {S::ConsentType::AdPersonalization, denied},
                   {S::ConsentType::AdUserData, denied},
                   {S::ConsentType::AnalyticsStorage, allowed ? S::ConsentStatus::Granted : denied}});
    S::SetAnalyticsCollectionEnabled(allowed);
}

void AnalyticsManager::LogEvent(const std::string&, const std::string&) {}
