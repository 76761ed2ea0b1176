/*
 * Registers the five touch phases with the type registry as one enum, pairing each value with its
 * text name.
 */
#include "engine/input/Touch.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void Touch::Register(TypeRegistry& r) {
    r.Enum<TouchPhase>("TouchPhase")
        .Value("Began", TouchPhase::Began)
        .Value("Moved", TouchPhase::Moved)
        .Value("Stationary", TouchPhase::Stationary)
        .Value("Ended", TouchPhase::Ended)
        .Value("Canceled", TouchPhase::Canceled);
}

} // namespace engine
