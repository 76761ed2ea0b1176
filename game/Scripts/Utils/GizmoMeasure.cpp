#include "game/Scripts/Utils/GizmoMeasure.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/device/AppInfo.h"

void GizmoMeasure::Register(engine::TypeRegistry& r) {
    r.Component<GizmoMeasure>("GizmoMeasure")
        .Field("measureTo", &GizmoMeasure::measureTo)
        .Field("distance", &GizmoMeasure::distance);
}

void GizmoMeasure::Update() {
    if (!engine::AppInfo::IsEditor() || !measureTo)
        return;
    distance = engine::Vector3::Distance(transform().position(), measureTo->position());
}
