#pragma once
// A scroll view: moves `content` inside `viewport` (its own rectangle when none is set) by dragging
// and by the mouse wheel, along the enabled axes. After each layout the content is kept in bounds:
// it covers the viewport where it is larger, and sits at the viewport's top (vertical) or left edge
// (horizontal) where it is smaller. Put a RectMask on the viewport so that what is scrolled out is
// neither drawn nor hit. The content follows the finger from the press point on. Positions are read
// from the last layout.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

class TypeRegistry;

class ScrollRect : public UiBehaviour, public PointerHandler {
public:
    static void Register(TypeRegistry& registry);
    ScrollRect() : UiBehaviour(kScrollRect) {}

    /// What scrolls; usually a child of the viewport. May be null (nothing scrolls).
    Ref<RectTransform> content;
    /// The visible window; null for this object's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    /// Canvas units moved per wheel notch.
    float scrollSensitivity = 20;
    /// Raised with normalizedPosition() when the content has moved, after the layout.
    Event<Vector2> onValueChanged;

    /// (0, 0) shows the content's lower-left, (1, 1) its upper-right; an axis with no room to scroll
    /// reads 0 (horizontal) or 1 (vertical).
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float position);

    /// Moves the content back in bounds; called by the layout. True when it moved.
    bool KeepContentInBounds();

    unsigned HandledPointerEvents() const override { return kDrag | kScroll; }
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnScroll(PointerEventData& data) override;

private:
    const RectTransform* View() const;
    Vector2 ParentScale(const RectTransform& rt) const;
    void MoveContent(Vector2 canvasDelta);
    static Vector2 Normalized(const Rect& content, const Rect& view);

    Vector2 dragStartPointer_; // canvas units
    Vector2 dragStartContent_; // content's anchoredPosition
    Vector2 lastReported_{-1, -1};
};

} // namespace engine
