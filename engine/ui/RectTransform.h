#pragma once
// The 2D layout data of an interface object: where its rectangle sits in its parent's rectangle.
//
// Every object already has a Transform (its 3D pose, which the engine makes and which cannot be
// replaced), so a RectTransform is an additional component beside it that owns the object's 2D layout;
// the Transform stays for 3D. Of the Transform, the interface reads only the x and y of localScale:
// an object is drawn and hit scaled about its pivot, its children with it; layout sizes ignore scale.
// Rotation is not used. Every object under a canvas that takes part in the interface has one;
// interface components add it in Awake when it is missing. Objects without one, and everything below
// them, are not laid out, drawn or hit.
//
// Units and axes: canvas units (screen pixels divided by the canvas's scale factor), x right, y up.
// Anchors are fractions (0..1) of the parent's rectangle; the pivot is a fraction of this rectangle.
//   size            = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot position  = parent lower-left + lerp(anchorMin, anchorMax, pivot) * parent size
//                     + anchoredPosition
// Computed values (rect, size, corners) are those of the last layout (the Layout phase of the frame,
// or Canvas::ForceUpdateCanvases); an object made during a frame has them only after that frame's
// layout. Layout groups and fitters drive the fields of the objects they place, so after a layout the
// fields read what the layout set.

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/LayoutSize.h"
#include "engine/ui/Rect.h"

#include <array>

namespace engine {

class Canvas;
class GameObject;
class TypeRegistry;

class RectTransform : public Component {
public:
    static void Register(TypeRegistry& registry);

    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    /// Lower-left anchor, a fraction of the parent's rectangle.
    Vector2 anchorMin{0.5f, 0.5f};
    /// Upper-right anchor; equal to anchorMin for a fixed-size element.
    Vector2 anchorMax{0.5f, 0.5f};
    /// The point the element is placed and scaled by, a fraction of its own rectangle.
    Vector2 pivot{0.5f, 0.5f};
    /// Offset of the pivot from the anchors' reference point, canvas units.
    Vector2 anchoredPosition;
    /// Size added to the anchors' span, canvas units (the size itself when the anchors meet).
    Vector2 sizeDelta{100, 100};

    /// The rectangle as drawn after the last layout, in canvas units from the canvas's lower-left
    /// corner (scale applied); zero before the first layout.
    Rect rect() const { return rect_; }
    /// The same in screen pixels from the screen's lower-left corner.
    Rect ScreenRect() const;
    /// The laid-out size in its own units (scale not applied).
    Vector2 size() const { return size_; }
    /// The laid-out size along `axis` (0 horizontal, 1 vertical).
    float size(int axis) const { return axis == 0 ? size_.x : size_.y; }
    /// Screen-pixel corners (z 0): lower-left, upper-left, upper-right, lower-right.
    void GetWorldCorners(std::array<Vector3, 4>& corners) const;
    /// Whether a layout has placed it since it was made.
    bool IsLaidOut() const { return laidOut_; }
    /// The root canvas of its last layout; null before the first one or when that canvas is gone.
    Canvas* canvas() const;
    /// The canvas's scale factor at the last layout (screen pixels per canvas unit).
    float scaleFactor() const { return scaleFactor_; }
    /// Where pointer hits reach this element, canvas units: the masks above it (unbounded without).
    Rect ClipRect() const { return clip_; }
    /// Product of the scales of this object and its parents up to the canvas, at the last layout.
    Vector2 canvasScale() const { return canvasScale_; }

    /// Sets the size along `axis` to `size` canvas units, keeping the anchors (the parent's size of
    /// the last layout is used).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the element to one edge of its parent, `inset` units in from it, with `size` along that
    /// axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// What the last layout found this element asks for along `axis` (0 or 1).
    const LayoutSize& layoutSize(int axis) const { return layout_[axis == 0 ? 0 : 1]; }

    /// The RectTransform of `object`, added when it has none.
    static RectTransform& Ensure(GameObject& object);

private:
    friend class LayoutPass;

    float ParentSize(int axis) const;

    // Written by the layout.
    Vector2 size_;
    Vector2 pivotPosition_; // in the parent's units, from the parent's lower-left corner
    Vector2 canvasOrigin_;  // canvas position of this element's lower-left corner (before flips)
    Vector2 canvasScale_{1, 1};
    Rect rect_;
    Rect clip_;      // where hits reach this element (the masks above it)
    Rect childClip_; // the same for its children (its own mask included)
    float scaleFactor_ = 1;
    Ref<Canvas> canvas_;
    bool laidOut_ = false;
    LayoutSize layout_[2];
};

} // namespace engine
