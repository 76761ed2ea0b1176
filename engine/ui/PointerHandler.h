#pragma once
// Implemented by behaviours that take pointer events from the interface: buttons, sliders, scroll
// views, or game components on interface objects. An event goes to the nearest handler on the object
// hit or above it that is enabled on an active object and lists the event in HandledPointerEvents().
//   down   the press on a raycast target
//   up     the end of that press (release or cancel), to the handler that took the down
//   click  a release over the target pressed (or a child of it) when the nearest click handler above
//          the release point is the one found at the press
//   drag   begin, move and end of a drag: it begins when the pointer has moved dragThreshold pixels
//          from the press point; the handler is the nearest drag handler above the press. A drag
//          taken by another object than the one that took the down ends that press: it gets its up,
//          and no click follows (a button inside a scroll view is not clicked by scrolling)
//   scroll the mouse wheel over a target

#include "engine/ui/PointerEventData.h"

namespace engine {

class PointerHandler {
public:
    enum Events : unsigned {
        kPointerDown = 1,
        kPointerUp = 2,
        kPointerClick = 4,
        kDrag = 8,
        kScroll = 16,
    };

    virtual ~PointerHandler() = default;

    /// The events this handler takes (a mask of Events).
    virtual unsigned HandledPointerEvents() const = 0;

    virtual void OnPointerDown(PointerEventData& data) { (void)data; }
    virtual void OnPointerUp(PointerEventData& data) { (void)data; }
    virtual void OnPointerClick(PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(PointerEventData& data) { (void)data; }
    virtual void OnDrag(PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(PointerEventData& data) { (void)data; }
    virtual void OnScroll(PointerEventData& data) { (void)data; }
};

} // namespace engine
