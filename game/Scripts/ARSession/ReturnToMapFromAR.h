#pragma once
// A back button inside the AR scene or its content: while enabled, a click on goBackButton calls
// ReturnToMap on the scene's AR session controller (the first one found when this is enabled).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

class ARRig;

namespace engine {
class TypeRegistry;
}

class ReturnToMapFromAR : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Button> goBackButton;

    void OnEnable() override;
    /// Removes every listener added by code to goBackButton (its content bindings stay).
    void OnDisable() override;

private:
    void GoBack();

    engine::Ref<ARRig> rig_;
};
