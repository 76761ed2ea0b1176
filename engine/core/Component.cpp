/*
 * Routes enabled changes through the lifecycle scheduler, which runs the matching callbacks.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}

void Component::SetEnabledFlag(bool enabled) {
    if (enabled_ == enabled)
        return;
    // Without an object or engine there are no callbacks to run; only the flag changes.
    if (gameObject_ && Engine::TryCurrent())
        Engine::Current().Lifecycle().SetEnabled(*this, enabled);
    else
        enabled_ = enabled;
}

} // namespace engine
