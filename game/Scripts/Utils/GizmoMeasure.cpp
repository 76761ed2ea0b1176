/*
 * Measures and draws in the same update, so the number and the line always come from the same two
 * positions. In a player or without a target, distance keeps its last value.
 */
#include "game/Scripts/Utils/GizmoMeasure.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"
#include "engine/render/DebugLines.h"

void GizmoMeasure::Register(engine::TypeRegistry& r) {
    r.Component<GizmoMeasure>("GizmoMeasure")
        .Field("measureTo", &GizmoMeasure::measureTo)
        .Field("distance", &GizmoMeasure::distance);
}

void GizmoMeasure::Update() {
    if (!engine::AppInfo::IsEditor() || !measureTo)
        return;
    const engine::Vector3 from = transform().position();
    const engine::Vector3 to = measureTo->position();
    distance = engine::Vector3::Distance(from, to);
    engine::DebugLines::Add(from, to, kLineColor);
}
