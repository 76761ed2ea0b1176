#pragma once
// Overrides what an element asks of the layout group that places it. Each size is in canvas units and
// counts only when it is 0 or more (-1, the default, leaves the value its graphic or layout group
// gives). With ignoreLayout the parent's group leaves the element out and it keeps its own anchors.

#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class LayoutElement : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    LayoutElement() : UiBehaviour(kLayoutElement) {}

    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Relative share of the space left after preferred sizes.
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    void SetIgnoreLayout(bool on) { ignoreLayout = on; }
};

} // namespace engine
