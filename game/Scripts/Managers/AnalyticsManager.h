#pragma once
// The persistent keeper of the analytics consent: stored in the settings store ("analytics", "True"
// or "False") and handed to the analytics service as a consent map at every start. The three ad
// consents are always denied; analytics storage and the collection switch follow the consent. No
// events are logged.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

class AnalyticsManager : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    static inline engine::Ref<AnalyticsManager> instance;

    /// The current consent; false unless set on the component or stored.
    bool analyticsAllowed = false;

    void Awake() override;
    /// Stores the choice and applies it.
    void SetAllowed(bool allowed);
    /// The stored choice, when there is one, decides the consent; then it is applied. A stored text
    /// that is neither true nor false (in any case) counts as refused and is left as it is.
    void CheckAllowed();
    /// Hands the consent map to the analytics service, then switches collection on or off.
    void ApplyAnalytics(bool allowed);
    /// The place for the game's analytics events; none is sent: it does nothing.
    void LogEvent(const std::string& eventName, const std::string& eventValue);
};
