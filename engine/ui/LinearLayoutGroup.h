#pragma once
// Places children one after another along one axis (left to right, or top to bottom), `spacing` units
// apart, inside the padding. Base of HorizontalLayoutGroup and VerticalLayoutGroup.
//
// With childControlWidth/Height the group sizes its children on that axis from what they ask (their
// min, preferred and flexible sizes); without, a child keeps its own size (its sizeDelta) and only
// moves. childForceExpandWidth/Height counts each child as at least flexible 1 on that axis, so that
// spare room is shared out. Along the main axis: when the room is between the children's total min
// and total preferred size each gets min plus the same fraction of its extra to preferred; room beyond
// preferred goes to the flexible children by weight, or, when none is flexible, the row sits where
// childAlignment puts it. Across, each child fills the room (flexible ones) or takes its preferred
// size within it, placed by childAlignment.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class TypeRegistry;

class LinearLayoutGroup : public LayoutGroup {
public:
    static void Register(TypeRegistry& registry);

    /// Canvas units between neighbours.
    float spacing = 0;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;

    LayoutSize CalculateLayoutInput(int axis, std::span<RectTransform* const> children) override;
    void SetLayout(int axis, const RectTransform& self, std::span<RectTransform* const> children) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    LayoutSize ChildSizes(const RectTransform& child, int axis) const;

    bool vertical_;
    LayoutSize totals_[2];
};

} // namespace engine
