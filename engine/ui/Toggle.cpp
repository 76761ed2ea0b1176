/*
 * Keeps a switch's flag and its graphic in step. A click goes through SetIsOn, which stores the
 * flag and updates the graphic before raising the event, so listeners already see the new state.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Toggle::Register(TypeRegistry& r) {
    r.Component<Toggle, Selectable>("Toggle")
        .Field("isOn", &Toggle::isOn)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn)
        .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn)
        return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable())
        SetIsOn(!isOn);
}

// Direct writes to isOn bypass the setters, so the graphic is matched to the flag again here.
void Toggle::OnEnable() {
    ShowState();
}

void Toggle::Start() {
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get())
        g->SetEnabled(isOn);
}

} // namespace engine
