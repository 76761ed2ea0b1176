/*
 * Registers the content size fitter with the type registry: the names of its fit modes and one
 * field per axis holding such a mode.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void ContentSizeFitter::Register(TypeRegistry& r) {
    r.Enum<FitMode>("ContentSizeFitter.FitMode")
        .Value("Unconstrained", FitMode::Unconstrained)
        .Value("MinSize", FitMode::MinSize)
        .Value("PreferredSize", FitMode::PreferredSize);
    r.Component<ContentSizeFitter, UiBehaviour>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

} // namespace engine
