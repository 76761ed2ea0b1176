#pragma once
// Sets the scale factor of the canvas on the same object: a constant factor, or one that scales a
// design made for a reference resolution to the actual screen.

#include "engine/math/Vector2.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class CanvasScaler : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    CanvasScaler() : UiBehaviour(0) {}

    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    /// ScaleWithScreenSize by default: a scaler is added to follow the screen.
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    /// The factor used with ConstantPixelSize.
    float scaleFactor = 1;
    /// The screen size, in pixels, the interface was designed for (ScaleWithScreenSize).
    Vector2 referenceResolution{1080, 1920};
    /// 0 scales by the width ratio, 1 by the height ratio, between them by the geometric blend.
    float matchWidthOrHeight = 0;

    /// The factor for a screen of `screenSize` pixels; always above 0.
    float ComputeScaleFactor(Vector2 screenSize) const;
};

} // namespace engine
