/*
 * Makes the two events settable from content by registering them as fields under their own names.
 */
#include "game/Scripts/Utils/OnObjectEnabled.h"

#include "engine/core/TypeRegistry.h"

void OnObjectEnabled::Register(engine::TypeRegistry& r) {
    r.Component<OnObjectEnabled>("OnObjectEnabled")
        .Field("OnEnabled", &OnObjectEnabled::OnEnabled)
        .Field("OnDisabled", &OnObjectEnabled::OnDisabled);
}
