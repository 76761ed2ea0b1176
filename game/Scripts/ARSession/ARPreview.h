#pragma once
// The placement footprint: a rectangle of the experience's preview size, with a label, that the player
// aims at the surface before tapping to place. It scales in from nothing over a second each time it is
// shown.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace engine {
class TypeRegistry;
}

class ARPreview : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The footprint's size, metres.
    float width = 1;
    float length = 1;
    /// The sprites that draw the footprint: drawn `length` along their x and `width` along their y.
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    /// The label's rectangle, sized ten times the footprint (the label is drawn at a tenth of its units).
    engine::Ref<engine::RectTransform> text;

    /// Local scale 0, animated uniformly to 1 over 1 s; a scale-in still running starts over.
    void OnEnable() override;

    /// Stores the size and sizes the sprites (length, width) and the label (width × 10, length × 10).
    void SetSize(float width, float length);

private:
    engine::Tween scaleIn_;
};
