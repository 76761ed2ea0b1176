/*
 * Holds the arithmetic layout groups share: padding, aligning a block of content, and writing a
 * place into a child's fields. Only fields are written here; LayoutPass resolves them into sizes
 * when it reaches the child.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::Register(TypeRegistry& r) {
    r.Component<LayoutGroup, UiBehaviour>("LayoutGroup")
        .Field("padding", &LayoutGroup::padding)
        .Field("childAlignment", &LayoutGroup::childAlignment);
}

float LayoutGroup::PaddingStart(int axis) const {
    return static_cast<float>(axis == 0 ? padding.left : padding.top);
}

float LayoutGroup::PaddingTotal(int axis) const {
    return static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
}

float LayoutGroup::StartOffset(int axis, float required, float available) const {
    // Negative when the content overflows, so centred content then sticks out on both sides.
    const float surplus = available - (required + PaddingTotal(axis));
    return PaddingStart(axis) + surplus * AnchorFraction(childAlignment, axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    if (axis == 0) {
        child.anchorMin.x = child.anchorMax.x = 0;
        if (size >= 0)
            child.sizeDelta.x = size;
        child.anchoredPosition.x = position + child.sizeDelta.x * child.pivot.x;
    } else {
        // Vertical offsets hang from the top edge and grow upwards: position 10, height 40 and
        // pivot 0.5 give -10 - 20 = -30.
        child.anchorMin.y = child.anchorMax.y = 1;
        if (size >= 0)
            child.sizeDelta.y = size;
        child.anchoredPosition.y = -position - child.sizeDelta.y * (1 - child.pivot.y);
    }
}

float LayoutGroup::OwnSize(const RectTransform& child, int axis) {
    return axis == 0 ? child.sizeDelta.x : child.sizeDelta.y;
}

} // namespace engine
