/*
 * Hands the registry to Touch, which registers its phase enum there.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Touch.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    Touch::Register(registry);
}

} // namespace engine
