/*
 * Keeps the last consent map, the collection switch and a running text log in one state object per
 * engine, which S() looks up anew on each access. The setters replace a value and then append a
 * log line; the getters return references into that same object, so a later setter call shows
 * through them.
 */
#include "engine/device/AnalyticsService.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    AnalyticsService::ConsentMap consent;
    bool collection = false;
    std::vector<std::string> calls;
};

State& S() {
    return Engine::Current().Service<State>();
}

} // namespace

const char* AnalyticsService::Name(ConsentType type) {
    switch (type) {
    case ConsentType::AdStorage:
        return "AdStorage";
    case ConsentType::AdPersonalization:
        return "AdPersonalization";
    case ConsentType::AdUserData:
        return "AdUserData";
    case ConsentType::AnalyticsStorage:
        return "AnalyticsStorage";
    }
    return "?";
}

const char* AnalyticsService::Name(ConsentStatus status) {
    return status == ConsentStatus::Granted ? "Granted" : "Denied";
}

void AnalyticsService::SetConsent(const ConsentMap& consent) {
    S().consent = consent;
    // An empty map logs just "consent"; one granted AdStorage entry logs "consent
    // AdStorage=Granted".
    std::string call = "consent";
    for (auto& [type, status] : consent)
        call += std::string(" ") + Name(type) + "=" + Name(status);
    S().calls.push_back(std::move(call));
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collection = enabled;
    S().calls.push_back(enabled ? "collection on" : "collection off");
}

const AnalyticsService::ConsentMap& AnalyticsService::Consent() {
    return S().consent;
}
bool AnalyticsService::CollectionEnabled() {
    return S().collection;
}
const std::vector<std::string>& AnalyticsService::Calls() {
    return S().calls;
}
} // namespace engine
