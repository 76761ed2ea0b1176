#include "game/Scripts/AI/AIFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/AI/AISounds.h"

void RegisterAIFolder(engine::TypeRegistry& registry) {
    AISounds::Register(registry);
}
