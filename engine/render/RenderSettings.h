#pragma once
// The current engine's scene-wide drawing settings: the sky box material and the ambient light colour.
// Each engine starts with no sky box and a dark grey ambient colour; without a current engine the
// getters give those defaults.

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {

class RenderSettings {
public:
    /// The sky box material; null for none (the camera's background shows).
    static Material* skybox();
    /// `material` may be null.
    static void SetSkybox(Material* material);
    /// The ambient light colour (linear; values above 1 allowed).
    static Color ambientLight();
    static void SetAmbientLight(Color color);

    /// Per-engine values (a module service).
    struct State {
        Ref<Material> skybox;
        Color ambientLight{0.2f, 0.2f, 0.2f, 1.0f};
    };
};

} // namespace engine
