/*
 * Passes one registry to the static Register of each animation type in turn; a new animation type
 * joins the module by a further call here.
 */
#include "engine/anim/AnimModule.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Timeline.h"
#include "engine/anim/TimelinePlayer.h"

namespace engine {

void RegisterAnimTypes(TypeRegistry& registry) {
    AnimationClip::Register(registry);
    AnimatorController::Register(registry);
    Animator::Register(registry);
    Timeline::Register(registry);
    TimelinePlayer::Register(registry);
}

} // namespace engine
