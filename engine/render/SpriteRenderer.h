#pragma once
// A renderer that draws a texture on a rectangle in the object's xy plane, centred on its origin and
// facing -z, tinted by a colour.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

class TypeRegistry;

class SpriteRenderer : public Renderer {
public:
    static void Register(TypeRegistry& registry);

    /// The image drawn; may be null (nothing but the tint is drawn).
    Ref<Texture> sprite;
    /// Drawn width and height in the object's own units (metres).
    Vector2 size{1, 1};
    /// Multiplies the image's colours.
    Color color = Color::White();

    Bounds localBounds() const override { return Bounds(Vector3::Zero(), Vector3(size.x, size.y, 0)); }
};

} // namespace engine
