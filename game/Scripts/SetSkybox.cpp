/*
 * Hands the chosen material to the render settings, at once and from four timers. Each run reads
 * the field afresh, so a material changed meanwhile is the one applied.
 */
#include "game/Scripts/SetSkybox.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderSettings.h"

void SetSkybox::Register(engine::TypeRegistry& r) {
    r.Component<SetSkybox>("SetSkybox")
        .Field("skybox", &SetSkybox::skybox)
        .Method("UpdateSkybox", &SetSkybox::UpdateSkybox);
}

void SetSkybox::OnEnable() {
    UpdateSkybox();
    for (float delay : {0.1f, 0.5f, 1.0f, 3.0f})
        Invoke([this] { UpdateSkybox(); }, delay);
}

void SetSkybox::UpdateSkybox() {
    engine::RenderSettings::SetSkybox(skybox.Get());
}
