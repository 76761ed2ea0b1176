#pragma once
// A push button: a press and a release on it (or on its children) click it, raising onClick in the
// Input phase of the frame of the release, before that frame's Update. A button that is not
// interactable (its flag, a CanvasGroup above) takes the press but does not click; a disabled button
// component takes no pointer events at all, so they go on to the handlers above it.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class TypeRegistry;

class Button : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    /// Raised on each click.
    Event<> onClick;

    /// Clicks the button as the player would: raises onClick when it is interactable.
    void Click();

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine
