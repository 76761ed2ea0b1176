/*
 * Derives a control's state afresh from its flags, the groups above it and the shared
 * PointerEvents state, and writes the matching tint to a graphic in LateUpdate. The only state
 * stored here is pressed_, set and cleared by the pointer callbacks; hover and selection live in
 * PointerEvents. Changes to colours or to interactable therefore show at the next LateUpdate
 * without any notification.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void Selectable::Register(TypeRegistry& r) {
    r.Component<Selectable, UiBehaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier)
        .Method("SetInteractable", &Selectable::SetInteractable)
        .Method("Select", &Selectable::Select);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

bool Selectable::IsSelected() const {
    return PointerEvents::currentSelected() == &gameObject();
}

void Selectable::Select() {
    PointerEvents::SetSelected(&gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Set even when the control is not interactable; CurrentState tests Disabled first, so the
    // press does not show then.
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

Selectable::State Selectable::CurrentState() const {
    // The order is the priority: a control that is both pressed and hovered shows as pressed.
    if (!IsInteractable())
        return State::Disabled;
    if (pressed_)
        return State::Pressed;
    if (PointerEvents::hovered() == this)
        return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::Target() const {
    // The fallback is looked up on each call, so a graphic added to this object later is found.
    return targetGraphic ? targetGraphic.Get() : gameObject().GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    Graphic* target = Target();
    if (!target)
        return;
    Color c = normalColor;
    switch (CurrentState()) {
    case State::Normal:
        break;
    case State::Highlighted:
        c = highlightedColor;
        break;
    case State::Pressed:
        c = pressedColor;
        break;
    case State::Disabled:
        c = disabledColor;
        break;
    }
    // The multiplier leaves alpha alone, so raising it brightens the control without changing its
    // opacity: at 1.5, the default disabled colour becomes 0.9 grey, still with alpha 0.5.
    target->stateTint = Color(c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a);
}

void Selectable::OnDisable() {
    // LateUpdate would otherwise leave its last tint on the graphic, which may stay visible
    // without this component.
    if (Graphic* target = Target())
        target->stateTint = Color::White();
    // Left set, it would show the control as pressed when enabled again.
    pressed_ = false;
    // Cleared only when it is this object's own, so a selection held elsewhere stands.
    if (IsSelected())
        PointerEvents::SetSelected(nullptr);
}

} // namespace engine
