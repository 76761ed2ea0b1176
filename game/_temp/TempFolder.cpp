/*
 * Hands the registry to both components of the folder, each registering under its own name.
 */
#include "game/_temp/TempFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/_temp/OpenWebAddress.h"
#include "game/_temp/ShowOnVideoFinish.h"

void RegisterTempFolder(engine::TypeRegistry& registry) {
    OpenWebAddress::Register(registry);
    ShowOnVideoFinish::Register(registry);
}
