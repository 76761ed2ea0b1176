/*
 * Settings live in a State service on the current engine. Getters use TryCurrent and can do
 * without an engine, whereas setters go through Engine::Current(), so an engine has to exist
 * first.
 */
#include "engine/render/RenderSettings.h"

#include "engine/core/Engine.h"

namespace engine {

Material* RenderSettings::skybox() {
    Engine* e = Engine::TryCurrent();
    return e ? e->Service<State>().skybox.Get() : nullptr;
}

void RenderSettings::SetSkybox(Material* material) {
    Engine::Current().Service<State>().skybox = material;
}

Color RenderSettings::ambientLight() {
    Engine* e = Engine::TryCurrent();
    // A temporary State supplies the default, so the colour is defined only in the struct.
    return e ? e->Service<State>().ambientLight : State().ambientLight;
}

void RenderSettings::SetAmbientLight(Color color) {
    Engine::Current().Service<State>().ambientLight = color;
}

} // namespace engine
