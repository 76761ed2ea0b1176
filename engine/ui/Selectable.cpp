#include "engine/ui/Selectable.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

void Selectable::Register(TypeRegistry& r) {
    r.Component<Selectable, UiBehaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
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
    pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (IsSelected())
        PointerEvents::SetSelected(nullptr);
}

} // namespace engine
