#pragma once
// A value between minValue and maxValue set by pressing or dragging along a track. The track is the
// parent rectangle of handleRect (else of fillRect, else the slider's own rectangle); the press point's
// fraction along it, in `direction`, gives the value. fillRect is stretched from the start of the track
// to the value and handleRect placed at it, through their anchors. onValueChanged is raised with the
// new value whenever it changes, by the player or by SetValue.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class Slider : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float minValue = 0;
    float maxValue = 1;
    /// Values are rounded to whole numbers.
    bool wholeNumbers = false;
    Direction direction = Direction::LeftToRight;
    /// May be null.
    Ref<RectTransform> fillRect;
    /// May be null.
    Ref<RectTransform> handleRect;
    Event<float> onValueChanged;

    /// Between minValue and maxValue (clamped when read, since content may store any number).
    float value() const;
    /// Clamps (and rounds with wholeNumbers), then raises onValueChanged when the value changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as a fraction 0..1 from minValue to maxValue.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kDrag; }
    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEnable() override;
    void Start() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(const PointerEventData& data);
    void ShowValue();
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }

    float value_ = 0;
};

} // namespace engine
