#pragma once
// Raises an event when enabled and another when disabled; what they do is content.

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class OnObjectEnabled : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};
