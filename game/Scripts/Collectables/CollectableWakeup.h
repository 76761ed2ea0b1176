#pragma once
// On a collectable creature's template: each time the creature is shown (the component enabled) it
// plays its wake-up animation (the animator trigger "start") and starts its voice.

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class AISounds;

class CollectableWakeup : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The creature's state machine, with a trigger "start".
    engine::Ref<engine::Animator> animator;
    /// The creature's voice; may be none.
    engine::Ref<AISounds> aISounds;

    void OnEnable() override;
};
