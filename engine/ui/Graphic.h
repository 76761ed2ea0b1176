#pragma once
// Base of what an interface draws: a colour, and whether pointers hit it. A graphic is hit where its
// rectangle is, when it is enabled on an active object, its raycastTarget is set and no canvas group
// above it stops raycasts. Every graphic is a raycast target by default, text included (a label over
// a button then reaches the button's click through its parent chain); switch raycastTarget off for
// graphics that should let presses through to what lies beneath.

#include "engine/math/Color.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class Graphic : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);

    /// Linear RGBA; opaque white by default.
    Color color = Color::White();
    bool raycastTarget = true;

    void SetRaycastTarget(bool on) { raycastTarget = on; }
    /// Multiplies `color` when drawn: the state tint of the control that uses this graphic (see
    /// Selectable); white otherwise. Not saved in content.
    Color stateTint = Color::White();

    /// The alpha a player sees: color.a times the state tint's alpha and the alpha of the canvas
    /// groups above.
    float VisibleAlpha() const;
    /// The colour a player sees: `color` times the state tint, at the visible alpha.
    Color DrawnColor() const;
    /// What this graphic asks of a layout along `axis` (0 horizontal, 1 vertical); negative parts are
    /// not given. Nothing by default.
    virtual LayoutSize LayoutInput(int axis) const;

protected:
    Graphic() : UiBehaviour(kGraphic) {}
};

} // namespace engine
