#pragma once
// Implemented by components that take presses on their object's colliders (a creature, a door, a
// puzzle piece): the object's enabled components that implement it get each call, in their order on
// the object. See WorldPointerEvents for when.

#include "engine/physics/WorldPointerEventData.h"

namespace engine {

class WorldPointerHandler {
public:
    virtual ~WorldPointerHandler() = default;

    /// A pointer went down over a collider of this object.
    virtual void OnPointerDown(const WorldPointerEventData& data) { (void)data; }
    /// The pointer that went down over a collider of this object went up (or was canceled), wherever
    /// it is now.
    virtual void OnPointerUp(const WorldPointerEventData& data) { (void)data; }
};

} // namespace engine
