#pragma once
// An editor aid: the straight-line distance from this object to another, kept up to date in editor
// mode for the debug view.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class GizmoMeasure : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Transform> measureTo;
    /// Metres, written in editor mode.
    float distance = 0;

    void Update() override;
};
