/*
 * Publishes the fitter's modes, settings and setter to the type registry by name; the class holds
 * the settings and does no fitting itself.
 */
#include "engine/ui/RatioFitter.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RatioFitter::Register(TypeRegistry& r) {
    // A mode added to AspectMode needs a Value line here too, or it has no registered name.
    r.Enum<AspectMode>("RatioFitter.AspectMode")
        .Value("None", AspectMode::None)
        .Value("WidthControlsHeight", AspectMode::WidthControlsHeight)
        .Value("HeightControlsWidth", AspectMode::HeightControlsWidth)
        .Value("FitInParent", AspectMode::FitInParent)
        .Value("EnvelopeParent", AspectMode::EnvelopeParent);
    r.Component<RatioFitter, UiBehaviour>("RatioFitter")
        .Field("aspectMode", &RatioFitter::aspectMode)
        .Field("aspectRatio", &RatioFitter::aspectRatio)
        .Method("SetAspectRatio", &RatioFitter::SetAspectRatio);
}

} // namespace engine
