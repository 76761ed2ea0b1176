/*
 * Hands one registry to the registration function of each module listed below, core first. A new
 * module with types of its own needs its header and its call added here, or this entry point
 * leaves its types out.
 */
#include "engine/modules/EngineModules.h"

#include "engine/anim/AnimModule.h"
#include "engine/ar/ArModule.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputModule.h"
#include "engine/map/MapModule.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/UiModule.h"

namespace engine {

void RegisterEngineTypes(TypeRegistry& registry) {
    RegisterCoreTypes(registry);
    RegisterInputTypes(registry);
    RegisterRenderTypes(registry);
    RegisterUiTypes(registry);
    RegisterAudioTypes(registry);
    RegisterAnimTypes(registry);
    RegisterPhysicsTypes(registry);
    RegisterNavTypes(registry);
    RegisterMapTypes(registry);
    RegisterArTypes(registry);
}

} // namespace engine
