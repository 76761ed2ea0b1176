#pragma once
// Switches renderers on 0.1 s of real time after it is enabled (whatever the time scale).

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tween.h"

#include <vector>

class DelayedRenderEnabled : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    std::vector<engine::Ref<engine::Renderer>> renderers;

    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Tween delay_;
};
