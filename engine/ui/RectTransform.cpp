/*
 * Turns the stored result of the last layout into screen pixels, and turns requests for a size or
 * an edge position into anchors, anchoredPosition and sizeDelta. The two directions do not meet
 * here: the setters write layout inputs, while rect_ and size_ keep their old values until the
 * next layout reads those inputs.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

void RectTransform::Register(TypeRegistry& r) {
    r.Component<RectTransform, engine::Component>("RectTransform")
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
    r.Enum<Axis>("RectTransform.Axis")
        .Value("Horizontal", Axis::Horizontal)
        .Value("Vertical", Axis::Vertical);
    r.Enum<Edge>("RectTransform.Edge")
        .Value("Left", Edge::Left)
        .Value("Right", Edge::Right)
        .Value("Top", Edge::Top)
        .Value("Bottom", Edge::Bottom);
}

RectTransform& RectTransform::Ensure(GameObject& object) {
    if (RectTransform* rt = object.GetComponent<RectTransform>())
        return *rt;
    return *object.AddComponent<RectTransform>();
}

Rect RectTransform::ScreenRect() const {
    // Position and size both scale: at factor 2, (10, 20, 100, 50) becomes (20, 40, 200, 100).
    return {rect_.x * scaleFactor_, rect_.y * scaleFactor_, rect_.width * scaleFactor_,
            rect_.height * scaleFactor_};
}

void RectTransform::GetWorldCorners(std::array<Vector3, 4>& corners) const {
    const Rect r = ScreenRect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0);
}

Canvas* RectTransform::canvas() const {
    return canvas_.Get();
}

float RectTransform::ParentSize(int axis) const {
    Transform* parent = transform().parent();
    // Without a parent, or with one that has no RectTransform, the size is 0, so the anchors' span
    // adds nothing in SetSizeWithCurrentAnchors.
    if (!parent)
        return 0;
    const RectTransform* p = parent->gameObject().GetComponent<RectTransform>();
    return p ? p->size(axis) : 0;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int a = axis == Axis::Horizontal ? 0 : 1;
    const float span = a == 0 ? anchorMax.x - anchorMin.x : anchorMax.y - anchorMin.y;
    // Solves the size formula for sizeDelta: anchors 0.25 and 0.75 in a parent 400 wide already
    // span 200, so a size of 300 needs a delta of 100. The delta is negative when the span is
    // larger than the size asked for.
    const float delta = size - span * ParentSize(a);
    (a == 0 ? sizeDelta.x : sizeDelta.y) = delta;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int a = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool far = edge == Edge::Right || edge == Edge::Top;
    const float anchor = far ? 1.0f : 0.0f;
    float& aMin = a == 0 ? anchorMin.x : anchorMin.y;
    float& aMax = a == 0 ? anchorMax.x : anchorMax.y;
    // Both anchors meet on the edge, so sizeDelta below is the full size whatever the parent
    // measures.
    aMin = aMax = anchor;
    (a == 0 ? sizeDelta.x : sizeDelta.y) = size;
    // The inset runs to the element's near side but anchoredPosition places its pivot, so the part
    // between them is added. With inset 10, size 100 and pivot 0.5, Left gives 60 and Right gives
    // -60.
    const float p = a == 0 ? pivot.x : pivot.y;
    (a == 0 ? anchoredPosition.x : anchoredPosition.y) = far ? -inset - size * (1 - p) : inset + size * p;
}

} // namespace engine
