#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged with the new value. `graphic` (the
// check mark) is enabled exactly while it is on.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class Toggle : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    /// The state; set it through SetIsOn to raise the event.
    bool isOn = false;
    /// Shown while on; may be null.
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    /// Sets the state, raising onValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerClick(PointerEventData& data) override;
    void OnEnable() override;
    void Start() override;

private:
    void ShowState();
};

} // namespace engine
