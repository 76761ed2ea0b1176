#pragma once
// Base of the controls a player presses: buttons, toggles, sliders, text input fields. A selectable
// takes input only when IsInteractable(): its interactable flag is set, it is enabled on an active
// object, and every applying CanvasGroup above allows interaction.
//
// Selection: pressing a pointer makes the nearest enabled selectable at or above the object hit the
// current selection when it is interactable; a press that finds none (on nothing, on a graphic with
// no selectable above, on a control that is not interactable) clears the selection. See PointerEvents.

#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class Selectable : public UiBehaviour, public PointerHandler {
public:
    static void Register(TypeRegistry& registry);
    Selectable() : UiBehaviour(0) {}

    bool interactable = true;

    void SetInteractable(bool on) { interactable = on; }
    /// See the top of this file.
    bool IsInteractable() const;
    /// Whether this object is the current selection.
    bool IsSelected() const;
    /// Makes this object the current selection.
    void Select();
    /// Whether a pointer pressed on it is still down.
    bool isPressed() const { return pressed_; }

    /// Called when it becomes the current selection, and when it stops being it.
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override;

private:
    bool pressed_ = false;
};

} // namespace engine
