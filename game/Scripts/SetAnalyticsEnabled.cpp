#include "game/Scripts/SetAnalyticsEnabled.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Managers/AnalyticsManager.h"

void SetAnalyticsEnabled::Register(engine::TypeRegistry& r) {
    r.Component<SetAnalyticsEnabled>("SetAnalyticsEnabled")
        .Field("allow", &SetAnalyticsEnabled::allow)
        .Field("doNotAllow", &SetAnalyticsEnabled::doNotAllow)
        .Field("onSet", &SetAnalyticsEnabled::onSet)
        .Method("SetAnalyticsAllowed", &SetAnalyticsEnabled::SetAnalyticsAllowed);
}

void SetAnalyticsEnabled::OnEnable() {
    if (allow)
        allow->onClick.AddListener(this, &SetAnalyticsEnabled::Allow);
    if (doNotAllow)
        doNotAllow->onClick.AddListener(this, &SetAnalyticsEnabled::DoNotAllow);
    onSet.Invoke();
}

void SetAnalyticsEnabled::OnDisable() {
    if (allow)
        allow->onClick.RemoveListener(this, &SetAnalyticsEnabled::Allow);
    if (doNotAllow)
        doNotAllow->onClick.RemoveListener(this, &SetAnalyticsEnabled::DoNotAllow);
}

void SetAnalyticsEnabled::SetAnalyticsAllowed(bool allowed) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->SetAllowed(allowed);
    else
        engine::Log::Error("There is no analytics keeper; the consent choice is not recorded.");
    gameObject().SetActive(false);
    onSet.Invoke();
}
