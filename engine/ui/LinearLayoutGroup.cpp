/*
 * Sizes and places a row or column of children in two steps for each axis. CalculateLayoutInput
 * folds what the children ask into one total and keeps it in totals_; SetLayout reads that total
 * to divide the actual size, so it has to run after CalculateLayoutInput for the same axis and
 * children. Both go through ChildSizes, which keeps the sums and the placement in agreement.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void LinearLayoutGroup::Register(TypeRegistry& r) {
    r.Component<LinearLayoutGroup, LayoutGroup>("LinearLayoutGroup")
        .Field("spacing", &LinearLayoutGroup::spacing)
        .Field("childControlWidth", &LinearLayoutGroup::childControlWidth)
        .Field("childControlHeight", &LinearLayoutGroup::childControlHeight)
        .Field("childForceExpandWidth", &LinearLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &LinearLayoutGroup::childForceExpandHeight);
}

// A child the group does not control asks for exactly its own size, so forced expansion widens
// only the slot around it, not the child.
LayoutSize LinearLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    LayoutSize s;
    if (control) {
        s = child.layoutSize(axis);
    } else {
        s.min = s.preferred = OwnSize(child, axis);
        s.flexible = 0;
    }
    if (expand)
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

LayoutSize LinearLayoutGroup::CalculateLayoutInput(int axis, std::span<RectTransform* const> children) {
    const float pad = PaddingTotal(axis);
    // True when children are not lined up on this axis: axis 0 of a column, axis 1 of a row.
    const bool across = vertical_ != (axis == 1);
    LayoutSize total{pad, pad, 0};
    for (const RectTransform* child : children) {
        const LayoutSize s = ChildSizes(*child, axis);
        if (across) {
            total.min = std::max(total.min, s.min + pad);
            total.preferred = std::max(total.preferred, s.preferred + pad);
            total.flexible = std::max(total.flexible, s.flexible);
        } else {
            total.min += s.min + spacing;
            total.preferred += s.preferred + spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop adds one spacing per child, one more than there are gaps. With padding 10, spacing
    // 5 and three children preferring 20, 10 + 3 * 25 - 5 gives 80.
    if (!across && !children.empty()) {
        total.min -= spacing;
        total.preferred -= spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    totals_[axis] = total;
    return total;
}

void LinearLayoutGroup::SetLayout(int axis, const RectTransform& self,
                                  std::span<RectTransform* const> children) {
    const float size = self.size(axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const float alignment = AnchorFraction(childAlignment, axis);
    const bool across = vertical_ != (axis == 1);
    const LayoutSize& total = totals_[axis];

    if (across) {
        const float inner = size - PaddingTotal(axis);
        for (RectTransform* child : children) {
            const LayoutSize s = ChildSizes(*child, axis);
            // With inner 100, a child of min 20 and preferred 60 takes 60, or 100 if flexible.
            // With inner 10 the inflexible one still takes 20 and runs past the padding.
            const float space = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space, size);
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - OwnSize(*child, axis)) * alignment);
        }
        return;
    }

    float position = PaddingStart(axis);
    float perFlexible = 0;
    const float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - PaddingTotal(axis), size);
        else
            perFlexible = surplus / total.flexible;
    }
    // Take two children with min 10 and 20, preferred 30 and 40, no padding or spacing, in a size
    // of 50: (50 - 30) / (70 - 30) is 0.5, so they get 20 and 30. Below the total min the fraction
    // stays 0 and the children overflow.
    float towardsPreferred = 0;
    if (total.min != total.preferred)
        towardsPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    for (RectTransform* child : children) {
        const LayoutSize s = ChildSizes(*child, axis);
        const float childSize =
            Mathf::LerpUnclamped(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - OwnSize(*child, axis)) * alignment);
        position += childSize + spacing;
    }
}

} // namespace engine
