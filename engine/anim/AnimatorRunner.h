#pragma once
// Steps the animators of one engine (a module service, see Engine::Service): made by the first
// animator enabled, it adds the Animation-phase hook that gives every enabled animator on an active
// object one step of the frame's scaled time, in the order they were enabled. A fault in one animator's
// step is logged and ends that step only.

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class Animator;

class AnimatorRunner {
public:
    AnimatorRunner();
    ~AnimatorRunner();
    AnimatorRunner(const AnimatorRunner&) = delete;
    AnimatorRunner& operator=(const AnimatorRunner&) = delete;

    /// Called by Animator::OnEnable and OnDisable.
    void Add(Animator& animator);
    void Remove(Animator& animator);

    /// The Animation phase: one step of every enabled animator.
    void Update();

private:
    Engine* engine_;
    Engine::HookId hook_;
    std::vector<Ref<Animator>> animators_;
};

} // namespace engine
