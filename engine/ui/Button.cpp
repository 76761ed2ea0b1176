/*
 * Registers the button and raises its click event, with pointer clicks and calls from code passing
 * through the same interactable check.
 */
#include "engine/ui/Button.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Button::Register(TypeRegistry& r) {
    r.Component<Button, Selectable>("Button")
        .Field("onClick", &Button::onClick)
        .Method("Click", &Button::Click);
}

void Button::Click() {
    if (IsInteractable())
        onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) {
    Click();
}

} // namespace engine
