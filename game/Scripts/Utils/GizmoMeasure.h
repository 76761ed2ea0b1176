#pragma once
// An editor aid: the straight-line distance from this object to another, kept up to date in editor
// mode, and a line between the two drawn in the debug view each frame (editor mode only).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

class GizmoMeasure : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The colour of the line in the debug view.
    static constexpr engine::Color kLineColor = engine::Color::Yellow();

    engine::Ref<engine::Transform> measureTo;
    /// Metres, written in editor mode.
    float distance = 0;

    void Update() override;
};
