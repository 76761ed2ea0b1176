#pragma once
// A screen-space canvas: the root of an interface. Its rectangle covers the screen, measured in canvas
// units (screen pixels divided by the scale factor of a CanvasScaler on the same object, 1 without
// one), with the origin at the screen's lower-left corner. Canvases draw in increasing sortingOrder,
// and between equal orders in hierarchy order (scenes in load order, then pre-order); a later one
// draws over, and is hit before, an earlier one.
//
// A canvas below another enabled canvas is laid out, drawn and hit as part of that outer canvas (its
// sortingOrder is not used); disabling it hides its subtree from hits.

#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class Canvas : public UiBehaviour {
public:
    static void Register(TypeRegistry& registry);
    Canvas() : UiBehaviour(kCanvas) {}

    /// Draw order between root canvases: higher draws on top.
    int sortingOrder = 0;

    /// Lays out every enabled canvas now, as the Layout phase does.
    static void ForceUpdateCanvases();

    /// Screen pixels per canvas unit, as of the last layout.
    float scaleFactor() const { return scaleFactor_; }
    /// Whether no enabled canvas is above this one.
    bool isRootCanvas() const;
    /// The scale factor the canvas's scaler asks for at the current screen size (1 without one).
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class LayoutPass;
    float scaleFactor_ = 1;
};

} // namespace engine
