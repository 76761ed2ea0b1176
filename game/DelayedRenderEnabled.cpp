#include "game/DelayedRenderEnabled.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

void DelayedRenderEnabled::Register(engine::TypeRegistry& r) {
    r.Component<DelayedRenderEnabled>("DelayedRenderEnabled")
        .Field("renderers", &DelayedRenderEnabled::renderers);
}

void DelayedRenderEnabled::OnEnable() {
    engine::Ref<DelayedRenderEnabled> self = this;
    // Bound to this component: the call ends unrun when the component goes with its scene.
    delay_ = engine::Tweens::DelayedCall(0.1f, [self] {
                 for (const auto& renderer : self->renderers)
                     if (renderer)
                         renderer->SetEnabled(true);
             }).SetTarget(this);
}

void DelayedRenderEnabled::OnDestroy() {
    delay_.Kill();
}
