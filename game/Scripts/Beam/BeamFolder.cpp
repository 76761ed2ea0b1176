/*
 * Registers the beam's aiming, sound and line components with the type registry, one call each.
 */
#include "game/Scripts/Beam/BeamFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Beam/BeamAudio.h"
#include "game/Scripts/Beam/BeamLine.h"
#include "game/Scripts/Beam/BeamSetEnd.h"

void RegisterBeamFolder(engine::TypeRegistry& registry) {
    using namespace Tovik::Beam;
    BeamSetEnd::Register(registry);
    BeamAudio::Register(registry);
    BeamLine::Register(registry);
}
