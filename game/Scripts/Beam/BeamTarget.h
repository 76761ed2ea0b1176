#pragma once
// What a beam hit does to an object that reacts to the beam itself instead of taking damage: the beam
// calls ReactToHit in every frame its ray hits a collider of the object (tag "Banishable") and the
// object carries a component deriving from this interface; such an object takes no damage hits.

#include "engine/math/Vector3.h"

namespace Tovik::Beam {

class BeamTarget {
public:
    /// `point` is where the ray met the collider, world space.
    virtual void ReactToHit(engine::Vector3 point) = 0;

protected:
    ~BeamTarget() = default;
};

} // namespace Tovik::Beam
