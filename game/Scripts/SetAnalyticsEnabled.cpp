/*
 * Turns a click on either button into a consent value for the analytics manager. Both buttons end
 * in SetAnalyticsAllowed, and the connections last only while the panel is enabled.
 */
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
    // Ended in OnDisable, or with this component.
    if (allow)
        allowClicked_ = allow->onClick.Connect(this, &SetAnalyticsEnabled::Allow);
    if (doNotAllow)
        doNotAllowClicked_ = doNotAllow->onClick.Connect(this, &SetAnalyticsEnabled::DoNotAllow);
    // This comes before any choice is made, so a listener cannot take onSet alone as a sign that
    // the user has decided.
    onSet.Invoke();
}

void SetAnalyticsEnabled::OnDisable() {
    allowClicked_.Disconnect();
    doNotAllowClicked_.Disconnect();
}

void SetAnalyticsEnabled::SetAnalyticsAllowed(bool allowed) {
    if (AnalyticsManager::instance)
        AnalyticsManager::instance->SetAllowed(allowed);
    else
        engine::Log::Error("There is no analytics keeper; the consent choice is not recorded.");
    // The panel closes even when no manager recorded the choice, and listeners find it already
    // inactive.
    gameObject().SetActive(false);
    onSet.Invoke();
}
