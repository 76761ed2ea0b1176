#pragma once
// A screen button that opens another screen by name, or goes back.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
}

class ButtonChangeUIScreen : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Go back instead of opening uiScreenName.
    bool goBack = false;
    /// The screen to open.
    std::string uiScreenName;
    /// The button on the same object, found when the component is enabled.
    engine::Ref<engine::Button> button;

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPressed();
};
