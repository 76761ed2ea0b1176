#pragma once
// The analytics service as the game uses it: consent settings and a collection switch, nothing else
// (the game logs no events). On this desktop it records what it is handed, so that the device
// simulator can show it and tests can check it. The state belongs to the current engine (a new engine
// starts with no consent and collection off); main thread only.

#include <string>
#include <utility>
#include <vector>

namespace engine {

class AnalyticsService {
public:
    enum class ConsentType { AdStorage, AdPersonalization, AdUserData, AnalyticsStorage };
    enum class ConsentStatus { Granted, Denied };
    using ConsentMap = std::vector<std::pair<ConsentType, ConsentStatus>>;

    /// Hands over a consent map, in the order given.
    static void SetConsent(const ConsentMap& consent);
    /// Switches collection on or off.
    static void SetAnalyticsCollectionEnabled(bool enabled);

    /// The last consent map handed over (empty before the first).
    static const ConsentMap& Consent();
    /// Whether collection is on; off until switched on.
    static bool CollectionEnabled();
    /// Every call in order, as text ("consent AnalyticsStorage=Granted ...", "collection on"), for tests
    /// and the simulator panel.
    static const std::vector<std::string>& Calls();
    static const char* Name(ConsentType type);
    static const char* Name(ConsentStatus status);
};

} // namespace engine
