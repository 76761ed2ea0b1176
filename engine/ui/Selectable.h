#pragma once
// Base of the controls a player presses: buttons, toggles, sliders, text input fields. A selectable
// takes input only when IsInteractable(): its interactable flag is set, it is enabled on an active
// object, and every applying CanvasGroup above allows interaction.
//
// Selection: pressing a pointer makes the nearest enabled selectable at or above the object hit the
// current selection when it is interactable; a press that finds none (on nothing, on a graphic with
// no selectable above, on a control that is not interactable) clears the selection. See PointerEvents.
//
// Look: after each frame's updates a selectable tints its target graphic (the graphic on its own
// object unless `targetGraphic` is set) by its state, so that a player sees it react: disabled when not
// interactable, else pressed while a pointer pressed on it is down, else highlighted while the mouse
// hovers over it (PointerEvents::hovered), else normal. The tint is the state's colour times
// `colorMultiplier`; it goes back to white when the selectable is disabled.

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class Selectable : public UiBehaviour, public PointerHandler {
public:
    static void Register(TypeRegistry& registry);
    Selectable() : UiBehaviour(0) {}

    bool interactable = true;
    /// The graphic tinted by the state; null: the one on this object.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{1.25f, 1.25f, 1.25f, 1};
    Color pressedColor{0.72f, 0.72f, 0.72f, 1};
    Color disabledColor{0.6f, 0.6f, 0.6f, 0.5f};
    float colorMultiplier = 1;

    enum class State { Normal, Highlighted, Pressed, Disabled };
    /// The state shown now (see the top of this file).
    State CurrentState() const;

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
    void LateUpdate() override;

private:
    Graphic* Target() const;

    bool pressed_ = false;
};

} // namespace engine
