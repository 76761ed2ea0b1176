#pragma once
// Scales its own transform each frame to the size of an interface rectangle, so that a mesh placed
// in camera space covers that rectangle.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

class CameraSpaceMeshAutoSize : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    engine::Ref<engine::RectTransform> rectTarget;
    float scaleFactor = 1;
    bool applyX = true;
    bool applyY = true;
    bool applyZ = true;
    /// Take the rectangle's width and height instead of its size delta.
    bool useRectWidthHeight = false;
    /// The scale last worked out, x and y.
    float calculatedScaleX = 0;
    float calculatedScaleY = 0;

    void Update() override;
};
