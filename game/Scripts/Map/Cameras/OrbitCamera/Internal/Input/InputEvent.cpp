/*
 * Records the one consumer an event may have; passing null would leave it unconsumed.
 */
#include "game/Scripts/Map/Cameras/OrbitCamera/Internal/Input/InputEvent.h"

#include <stdexcept>

namespace Tovik::Maps::Cameras {

void InputEvent::Consume(const IGesture* gesture) {
    if (consumedBy_)
        throw std::logic_error("InputEvent already consumed");
    consumedBy_ = gesture;
}

} // namespace Tovik::Maps::Cameras
