#pragma once
// Base of the components that place their children: it drives the anchors, anchoredPosition and
// sizeDelta of each child it lays out (active children with a RectTransform whose LayoutElement does
// not ignore layout, in sibling order) inside its own rectangle less the padding.
//
// The layout runs per axis, horizontal first, so that heights can follow widths (wrapped text):
// CalculateLayoutInput is called children first (bottom-up) to say what the group asks of its own
// parent, SetLayout parents first (top-down) once the group's own size along that axis is known.
// Positions along the vertical axis are measured from the top edge downwards.

#include "engine/render/TextAnchor.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/UiBehaviour.h"

#include <span>

namespace engine {

class RectTransform;
class TypeRegistry;

class LayoutGroup : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);

    /// Canvas units kept free inside each edge.
    RectOffset padding;
    /// Where children that do not fill the space sit.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// What the group asks along `axis` given its laid-out children (their layoutSize is known).
    virtual LayoutSize CalculateLayoutInput(int axis, std::span<RectTransform* const> children) = 0;
    /// Places the children along `axis` inside `self`, whose size along it is known.
    virtual void SetLayout(int axis, const RectTransform& self, std::span<RectTransform* const> children) = 0;

protected:
    LayoutGroup() : UiBehaviour(kLayoutGroup) {}

    /// The padding before the content along `axis` (left or top).
    float PaddingStart(int axis) const;
    /// left + right or top + bottom.
    float PaddingTotal(int axis) const;
    /// Where content `required` units long (padding excluded) starts along `axis` in `available`
    /// units, following childAlignment.
    float StartOffset(int axis, float required, float available) const;
    /// Moves `child` to `position` units from the left or top edge along `axis` and, when `size` is 0
    /// or more, sizes it to `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);
    /// The child's size along `axis` as its fields give it once anchored to one edge.
    static float OwnSize(const RectTransform& child, int axis);
};

} // namespace engine
