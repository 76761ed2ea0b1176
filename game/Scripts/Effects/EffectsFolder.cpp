/*
 * Passes the registry to the three effect components in turn; each one registers its own fields
 * and the methods content can call.
 */
#include "game/Scripts/Effects/EffectsFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Effects/LineRendererParticles.h"
#include "game/Scripts/Effects/RigidbodyEffect.h"
#include "game/Scripts/Effects/SpotlightReveal.h"

void RegisterEffectsFolder(engine::TypeRegistry& registry) {
    using namespace Tovik::Effects;
    SpotlightReveal::Register(registry);
    RigidbodyEffect::Register(registry);
    LineRendererParticles::Register(registry);
}
