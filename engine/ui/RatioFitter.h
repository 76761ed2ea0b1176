#pragma once
// Keeps its own rectangle at aspectRatio (width / height):
//   WidthControlsHeight  height = width / aspectRatio
//   HeightControlsWidth  width = height * aspectRatio
//   FitInParent          the largest such rectangle inside the parent, centred on the pivot
//   EnvelopeParent       the smallest such rectangle covering the parent
// The last two set the anchors to the parent's corners and the anchoredPosition to zero. Modes that
// need the height before the width make the canvas lay out twice in the frame.

#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class RatioFitter : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    RatioFitter() : UiBehaviour(kRatioFitter) {}

    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode aspectMode = AspectMode::None;
    /// Width over height; values not above 0 read as 1.
    float aspectRatio = 1;

    void SetAspectRatio(float ratio) { aspectRatio = ratio; }
    /// aspectRatio, or 1 when it is not above 0.
    float ratio() const { return aspectRatio > 0 ? aspectRatio : 1; }
};

} // namespace engine
