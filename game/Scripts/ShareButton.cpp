/*
 * Registers a marker component that exposes no fields or methods.
 */
#include "game/Scripts/ShareButton.h"

#include "engine/core/TypeRegistry.h"

void ShareButton::Register(engine::TypeRegistry& r) {
    r.Component<ShareButton>("ShareButton");
}
