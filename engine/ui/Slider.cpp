/*
 * Keeps one number within two limits and shows it by moving the anchors of a fill and a handle.
 * Pointer input becomes a fraction of the track in SetFromPointer, then passes through
 * SetNormalizedValue and SetValue to SetValueWithoutNotify, which stores the value and calls
 * ShowValue. SetValue is the step that raises onValueChanged, so a pointer and a script setting
 * the value notify alike.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>

namespace engine {

void Slider::Register(TypeRegistry& r) {
    r.Enum<Direction>("Slider.Direction")
        .Value("LeftToRight", Direction::LeftToRight)
        .Value("RightToLeft", Direction::RightToLeft)
        .Value("BottomToTop", Direction::BottomToTop)
        .Value("TopToBottom", Direction::TopToBottom);
    r.Component<Slider, Selectable>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue)
        .Method("SetValueWithoutNotify", &Slider::SetValueWithoutNotify)
        .Method("SetNormalizedValue", &Slider::SetNormalizedValue);
}

float Slider::Clamped(float v) const {
    // minValue may be above maxValue, so the limits are sorted before clamping.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers ? Mathf::Round(v) : v;
}

float Slider::value() const {
    // Clamped again on reading, because the registered "value" field and the limits can be written
    // without passing through SetValue.
    return Clamped(value_);
}

void Slider::SetValue(float v) {
    const float before = value();
    SetValueWithoutNotify(v);
    // Clamped values are compared, so at a maximum of 10 a slider already at 10 raises nothing for
    // SetValue(15).
    if (value() != before)
        onValueChanged.Invoke(value());
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    ShowValue();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by.
    if (maxValue == minValue)
        return 0;
    // This also works with limits in descending order: from 10 down to 0, a value of 7.5 gives
    // -2.5 / -10 = 0.25.
    return Mathf::Clamp01((value() - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float fraction) {
    // With wholeNumbers the result is rounded on storing: 0.33 of 0..10 is stored as 3.
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(fraction)));
}

void Slider::ShowValue() {
    const int a = axis();
    const float n = normalizedValue();
    const float at = reversed() ? 1 - n : n;
    // Returns a reference to the component on the slider's axis, so the assignments below leave
    // the other axis of the anchors untouched.
    auto along = [a](Vector2& v) -> float& { return a == 0 ? v.x : v.y; };
    if (RectTransform* fill = fillRect.Get()) {
        // The fill grows from the end where the value is lowest. At 0.25 it spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        along(fill->anchorMin) = reversed() ? at : 0;
        along(fill->anchorMax) = reversed() ? 1 : at;
    }
    if (RectTransform* handle = handleRect.Get())
        along(handle->anchorMin) = along(handle->anchorMax) = at;
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (!IsInteractable())
        return;
    const RectTransform* track = nullptr;
    // ShowValue places the parts by anchors, which are fractions of their parent, so the pointer
    // is measured against that same parent. The handle's is tried first, then the fill's, and the
    // slider's own rectangle comes last.
    for (RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->transform().parent())
            if ((track = part->transform().parent()->gameObject().GetComponent<RectTransform>()))
                break;
    if (!track)
        track = gameObject().GetComponent<RectTransform>();
    if (!track || !track->IsLaidOut())
        return;
    const Rect r = track->rect();
    // The pointer is in screen pixels and rect() in canvas units; dividing by the scale factor
    // brings them together.
    const Vector2 p = data.position / track->scaleFactor();
    const int a = axis();
    const float length = a == 0 ? r.width : r.height;
    if (length <= 0)
        return;
    // On a track starting at 100 and 200 long, a pointer at 150 gives 0.25, or 0.75 when reversed.
    // A pointer beyond either end gives that end's value.
    float t = Mathf::Clamp01(((a == 0 ? p.x : p.y) - (a == 0 ? r.xMin() : r.yMin())) / length);
    if (reversed())
        t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    // The base call records the press, which the pressed tint depends on.
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnEnable() {
    // The value may have been set through its registered field, which does not move the fill or
    // handle.
    ShowValue();
}

void Slider::Start() {
    // Shown again, so that fields changed since OnEnable take effect.
    ShowValue();
}

} // namespace engine
