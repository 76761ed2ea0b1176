#pragma once
// The analytics consent panel: allow or do not allow.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class SetAnalyticsEnabled : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Button> allow;
    engine::Ref<engine::Button> doNotAllow;
    /// Raised when the panel is enabled and after a choice.
    engine::Event<> onSet;

    /// Connects allow to consent given and do-not-allow to consent refused, then raises onSet.
    void OnEnable() override;
    /// Ends the connections it made to the two buttons.
    void OnDisable() override;
    /// Records the choice with the analytics keeper, hides the panel and raises onSet.
    void SetAnalyticsAllowed(bool allowed);

private:
    void Allow() { SetAnalyticsAllowed(true); }
    void DoNotAllow() { SetAnalyticsAllowed(false); }

    engine::Connection allowClicked_, doNotAllowClicked_;
};
