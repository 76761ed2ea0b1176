/*
 * An empty registration hook; the cast only silences the unused-parameter warning.
 */
#include "engine/content/ContentTypes.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterContentTypes(TypeRegistry& registry) {
    (void)registry;
}

} // namespace engine
