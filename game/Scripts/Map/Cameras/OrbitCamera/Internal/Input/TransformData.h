#pragma once

#include "engine/math/Vector3.h"

namespace Tovik::Maps::Cameras {

/// Where one finger or mouse button is.
struct TransformData {
    TransformData(int id, engine::Vector3 position) : Id(id), Position(position) {}

    /// The touch's finger id, or the mouse button number 0 to 5.
    int Id;
    /// Viewport coordinates: 0..1 across the screen from the lower left; z is always 0.
    engine::Vector3 Position;
};

} // namespace Tovik::Maps::Cameras
