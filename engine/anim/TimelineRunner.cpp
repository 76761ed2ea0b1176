#include "engine/anim/TimelineRunner.h"

#include "engine/anim/AnimatorRunner.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Hooks of a phase run in the order they were added: the animators' runner is made first so that its
// hook comes before this one.
Engine& WithAnimatorsFirst() {
    Engine& engine = Engine::Current();
    engine.Service<AnimatorRunner>();
    return engine;
}

} // namespace

TimelineRunner::TimelineRunner()
    : engine_(&WithAnimatorsFirst()), hook_(engine_->AddHook(Engine::Hook::Animation, [this] { Update(); })) {
}

TimelineRunner::~TimelineRunner() {
    engine_->RemoveHook(hook_);
}

void TimelineRunner::Add(TimelinePlayer& player) {
    players_.emplace_back(&player);
}

void TimelineRunner::Remove(TimelinePlayer& player) {
    std::erase_if(players_, [&](const Ref<TimelinePlayer>& p) { return p.Get() == &player || !p; });
}

void TimelineRunner::Update() {
    const float delta = Time::DeltaTime();
    // A step may enable or disable players (an activation track); those enabled now step next frame.
    const std::vector<Ref<TimelinePlayer>> snapshot = players_;
    for (const Ref<TimelinePlayer>& ref : snapshot)
        if (TimelinePlayer* player = ref.Get(); player && player->isActiveAndEnabled())
            Guarded("Timeline step", player, [&] { player->Step(delta); });
}

} // namespace engine
