/*
 * Registers a component that has no fields or methods to bind by name.
 */
#include "game/Scripts/Games/UnmarkedDoors/CirclePositions.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::Games {

void CirclePositions::Register(engine::TypeRegistry& r) {
    r.Component<CirclePositions>("CirclePositions");
}

} // namespace Tovik::Games
