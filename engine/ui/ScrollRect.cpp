/*
 * Scrolls by changing the content's anchoredPosition, while its measurements come from the
 * rectangles of the last layout. Wheel and normalized-position moves go through MoveContent, which
 * converts canvas units to the content parent's units; a drag writes the position directly from
 * values saved at its start. The layout then calls KeepContentInBounds, which corrects overshoot
 * and raises onValueChanged, so handlers hear of a move after the layout and not from the setter.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

#include <cmath>

namespace engine {

void ScrollRect::Register(TypeRegistry& r) {
    r.Component<ScrollRect, UiBehaviour>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Method("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

const RectTransform* ScrollRect::View() const {
    if (const RectTransform* v = viewport.Get())
        return v;
    return gameObject().GetComponent<RectTransform>();
}

Vector2 ScrollRect::ParentScale(const RectTransform& rt) const {
    const Transform* parent = rt.transform().parent();
    const RectTransform* p = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    // anchoredPosition is in the parent's units, so the parent's accumulated scale matters here,
    // not the content's own.
    Vector2 s = p ? p->canvasScale() : Vector2(1, 1);
    // Callers divide by this scale, so a parent squashed to zero counts as 1 on that axis.
    if (s.x == 0)
        s.x = 1;
    if (s.y == 0)
        s.y = 1;
    return s;
}

void ScrollRect::MoveContent(Vector2 canvasDelta) {
    RectTransform* c = content.Get();
    if (!c)
        return;
    const Vector2 s = ParentScale(*c);
    // Under a parent scaled by 2, a canvas move of 30 changes anchoredPosition by 15. The
    // content's rect() does not follow until the next layout.
    c->anchoredPosition += Vector2(canvasDelta.x / s.x, canvasDelta.y / s.y);
}

Vector2 ScrollRect::Normalized(const Rect& c, const Rect& v) {
    // These defaults stand on an axis where the content fits, which also keeps the divisions below
    // from a zero divisor.
    Vector2 n(0, 1);
    if (c.width > v.width)
        n.x = (v.xMin() - c.xMin()) / (c.width - v.width);
    if (c.height > v.height)
        n.y = (v.yMin() - c.yMin()) / (c.height - v.height);
    return n;
}

Vector2 ScrollRect::normalizedPosition() const {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v)
        return {0, 1};
    return Normalized(c->rect(), v->rect());
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // The two setters move different axes, and MoveContent adds to the position, so neither undoes
    // the other.
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollRect::SetVerticalNormalizedPosition(float position) {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v)
        return;
    const Rect cr = c->rect(), vr = v->rect();
    if (cr.height <= vr.height)
        return;
    // The wanted lower edge minus the present one. For position 1, a view from 0 to 100 and
    // content 300 high starting at -100, the target is -200 and the move -100, which brings the
    // content's top to 100.
    MoveContent({0, vr.yMin() - position * (cr.height - vr.height) - cr.yMin()});
}

void ScrollRect::SetHorizontalNormalizedPosition(float position) {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v)
        return;
    const Rect cr = c->rect(), vr = v->rect();
    if (cr.width <= vr.width)
        return;
    MoveContent({vr.xMin() - position * (cr.width - vr.width) - cr.xMin(), 0});
}

bool ScrollRect::KeepContentInBounds() {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    // Before its first layout the content's rectangle is all zero, and correcting from that would
    // move it wrongly.
    if (!c || !v || !c->IsLaidOut() || !isActiveAndEnabled())
        return false;
    Rect cr = c->rect();
    const Rect vr = v->rect();
    Vector2 shift;
    if (horizontal) {
        // Content that fits, or leaves a gap on the left, is aligned left; otherwise a gap on the
        // right is closed. In a view from 0 to 100, content from -250 to 50 shifts by 50.
        if (cr.width <= vr.width || cr.xMin() > vr.xMin())
            shift.x = vr.xMin() - cr.xMin();
        else if (cr.xMax() < vr.xMax())
            shift.x = vr.xMax() - cr.xMax();
    }
    if (vertical) {
        // The top edge is tested first here, so content shorter than the view rests at the top,
        // not the bottom.
        if (cr.height <= vr.height || cr.yMax() < vr.yMax())
            shift.y = vr.yMax() - cr.yMax();
        else if (cr.yMin() > vr.yMin())
            shift.y = vr.yMin() - cr.yMin();
    }
    // The tolerance keeps rounding noise from counting as a move.
    const bool moved = std::fabs(shift.x) > 1e-4f || std::fabs(shift.y) > 1e-4f;
    if (moved) {
        MoveContent(shift);
        // rect() still holds the values from before the move, so the local copy is shifted to
        // report the corrected position.
        cr.x += shift.x;
        cr.y += shift.y;
    }
    const Vector2 now = Normalized(cr, vr);
    // Compared with the last report and not with moved, so that a drag that stays within bounds is
    // reported as well.
    if (now.x != lastReported_.x || now.y != lastReported_.y) {
        // lastReported_ starts at -1, so the first pass stores the position without raising the
        // event.
        const bool first = lastReported_.x < 0;
        lastReported_ = now;
        if (!first)
            onValueChanged.Invoke(now);
    }
    return moved;
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    const RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v)
        return;
    // From the press point, so that the content stays under the finger from the first move on.
    dragStartPointer_ = data.pressPosition / v->scaleFactor();
    dragStartContent_ = c->anchoredPosition;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* c = content.Get();
    const RectTransform* v = View();
    if (!c || !v)
        return;
    // The whole distance since the press is applied to the saved start position, so drag events do
    // not accumulate error, and a disabled axis keeps its starting value.
    const Vector2 moved = data.position / v->scaleFactor() - dragStartPointer_;
    const Vector2 s = ParentScale(*c);
    Vector2 target = dragStartContent_;
    if (horizontal)
        target.x += moved.x / s.x;
    if (vertical)
        target.y += moved.y / s.y;
    c->anchoredPosition = target;
}

void ScrollRect::OnScroll(PointerEventData& data) {
    const float notches = data.scrollDelta.y;
    // With both axes enabled the wheel moves the vertical one. With y up, a positive notch lowers
    // the content and shows what is above: 2 notches at sensitivity 20 move it by -40.
    if (vertical)
        MoveContent({0, -notches * scrollSensitivity});
    else if (horizontal)
        MoveContent({-notches * scrollSensitivity, 0});
}

} // namespace engine
