#pragma once
// Sizes its own rectangle to what its content asks (its text, image or layout group, with a
// LayoutElement's overrides): per axis, unconstrained, its min size or its preferred size. The anchors
// are kept; the size is set as SetSizeWithCurrentAnchors does, after the parent's group has placed it.

#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class ContentSizeFitter : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    ContentSizeFitter() : UiBehaviour(kContentSizeFitter) {}

    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    /// The mode along `axis` (0 horizontal, 1 vertical).
    FitMode FitAlong(int axis) const { return axis == 0 ? horizontalFit : verticalFit; }
};

} // namespace engine
