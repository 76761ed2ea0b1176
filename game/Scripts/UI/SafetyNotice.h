#pragma once
// The safety notice: agreeing swaps the notice for what follows it.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

class SafetyNotice : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Button> agreeButton;
    /// Shown while the notice is open (the notice itself).
    engine::Ref<engine::GameObject> objectToDisable;
    /// Shown once the notice is agreed to.
    engine::Ref<engine::GameObject> objectToEnable;

    /// Opens the notice and listens to the agree button.
    void OnEnable() override;
    /// Stores "seen-safty-notice" as "True", hides the notice and shows what follows it.
    void CloseNotice();
};
