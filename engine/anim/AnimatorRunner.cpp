/*
 * Keeps the enabled animators in the order they were added and steps them from an engine hook,
 * which the destructor must remove because its callback captures this runner.
 */
#include "engine/anim/AnimatorRunner.h"

#include "engine/anim/Animator.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AnimatorRunner::AnimatorRunner()
    : engine_(&Engine::Current()), hook_(engine_->AddHook(Engine::Hook::Animation, [this] { Update(); })) {}

AnimatorRunner::~AnimatorRunner() {
    engine_->RemoveHook(hook_);
}

void AnimatorRunner::Add(Animator& animator) {
    animators_.emplace_back(&animator);
}

void AnimatorRunner::Remove(Animator& animator) {
    // Also sweeps out references that have become empty.
    std::erase_if(animators_, [&](const Ref<Animator>& a) { return a.Get() == &animator || !a; });
}

void AnimatorRunner::Update() {
    const float delta = Time::DeltaTime();
    // A step may enable or disable animators (an event's method); those enabled now step next frame.
    const std::vector<Ref<Animator>> snapshot = animators_;
    // Each animator is checked again just before its step, since an earlier step in this loop may
    // have disabled it.
    for (const Ref<Animator>& ref : snapshot)
        if (Animator* animator = ref.Get(); animator && animator->isActiveAndEnabled())
            Guarded("Animation step", animator, [&] { animator->Evaluate(delta); });
}

} // namespace engine
