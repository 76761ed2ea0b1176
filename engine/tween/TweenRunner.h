#pragma once
// Runs the tweens of one engine: one runner per engine, made on the first tween and ended with the
// engine (Engine::Service). It steps every tween that runs on its own in the engine's Tweens phase, in
// order of creation. A tween created during that phase takes its first step in the next frame's phase;
// one created at any other time takes it in the next Tweens phase to come, with that frame's time.

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

namespace engine {

class TweenRunner {
public:
    /// Adds the runner's step to the current engine's Tweens phase.
    TweenRunner();
    /// Removes the step and kills every tween left, without callbacks.
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// The current engine's runner, made on first use.
    static TweenRunner& Current();

    /// Takes a new tween to run on its own, after those already running.
    void Add(std::shared_ptr<TweenState> tween);
    /// The Tweens phase: steps each tween by the frame's scaled or unscaled time.
    void Update();
    /// Kills every tween running on its own whose target (or bound object) is `target`; the number killed.
    int Kill(ObjectId target, bool complete);
    /// Kills every tween running on its own; the number killed.
    int KillAll(bool complete);
    /// Tweens running on their own that have not ended; a sequence counts once.
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenState>> Snapshot() const;

    Engine* engine_;
    Engine::HookId hook_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<std::shared_ptr<TweenState>> added_; // created while stepping, run from the next frame
    bool updating_ = false;
};

} // namespace engine
