/*
 * Registers the scaler and turns its settings and a screen size into one scale factor. The factor
 * comes from the constant or from the screen-to-reference ratios, and anything unusable ends as 1.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <cmath>

namespace engine {

void CanvasScaler::Register(TypeRegistry& r) {
    r.Enum<ScaleMode>("CanvasScaler.ScaleMode")
        .Value("ConstantPixelSize", ScaleMode::ConstantPixelSize)
        .Value("ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize);
    r.Component<CanvasScaler, UiBehaviour>("CanvasScaler")
        .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        // Keeps zero and negative sizes away from the divisions and logarithms below.
        if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0)
            return 1;
        // Blending the logarithms keeps a 2x-wide, 0.5x-tall screen at factor 1 for a match of 0.5.
        const float logWidth = std::log2(screen.x / referenceResolution.x);
        const float logHeight = std::log2(screen.y / referenceResolution.y);
        // With a 1080x1920 reference, a 2160x1920 screen has logarithms 1 and 0: match 0 gives 2,
        // match 1 gives 1 and 0.5 gives about 1.41.
        factor = std::exp2(Mathf::Lerp(logWidth, logHeight, Mathf::Clamp01(matchWidthOrHeight)));
    }
    // Also catches a constant scaleFactor of 0 or less.
    return factor > 0 ? factor : 1;
}

} // namespace engine
