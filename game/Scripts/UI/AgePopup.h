#pragma once
// The age confirmation pop-up: continue or quit.

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AgePopup : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::GameObject> popup;

    /// Shows the pop-up.
    void OnEnable() override;
    /// Stores "age_accepted" as "true" and hides the pop-up.
    void OnContinue();
    /// Hides the pop-up and quits the app, storing nothing.
    void OnQuit();
};
