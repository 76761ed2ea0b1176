/*
 * Registers a component that holds only data: LayoutPass takes the first enabled one on an object,
 * reads ignoreLayout while collecting nodes, and lets sizes of 0 or more replace what the graphic
 * or group asked for.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void LayoutElement::Register(TypeRegistry& r) {
    r.Component<LayoutElement, UiBehaviour>("LayoutElement")
        .Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Method("SetIgnoreLayout", &LayoutElement::SetIgnoreLayout);
}

} // namespace engine
