/*
 * Registers the aspect ratio fitter with the type registry: its mode names, its two fields and its
 * one method. The sizing itself is not done here.
 */
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void AspectRatioFitter::Register(TypeRegistry& r) {
    // The enum goes in ahead of the component, whose aspectMode field has this type.
    r.Enum<AspectMode>("AspectRatioFitter.AspectMode")
        .Value("None", AspectMode::None)
        .Value("WidthControlsHeight", AspectMode::WidthControlsHeight)
        .Value("HeightControlsWidth", AspectMode::HeightControlsWidth)
        .Value("FitInParent", AspectMode::FitInParent)
        .Value("EnvelopeParent", AspectMode::EnvelopeParent);
    r.Component<AspectRatioFitter, UiBehaviour>("AspectRatioFitter")
        .Field("aspectMode", &AspectRatioFitter::aspectMode)
        .Field("aspectRatio", &AspectRatioFitter::aspectRatio)
        .Method("SetAspectRatio", &AspectRatioFitter::SetAspectRatio);
}

} // namespace engine
