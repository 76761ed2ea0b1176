#pragma once
// Sets the scene's sky box when enabled, and again 0.1, 0.5, 1 and 3 seconds later (scaled time), so
// that a scene that sets its own sky box while it starts does not keep it.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class SetSkybox : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::Material> skybox;

    void OnEnable() override;
    void UpdateSkybox();
};
