#pragma once
// Steps the timeline players of one engine (a module service, see Engine::Service): made by the first
// player enabled, it adds its Animation-phase hook after the animators' (it makes their runner first),
// and gives every enabled player on an active object one step of the frame's scaled time, in the order
// they were enabled. A fault in one player's step is logged and ends that step only.

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {

class TimelinePlayer;

class TimelineRunner {
public:
    TimelineRunner();
    ~TimelineRunner();
    TimelineRunner(const TimelineRunner&) = delete;
    TimelineRunner& operator=(const TimelineRunner&) = delete;

    /// Called by TimelinePlayer::OnEnable and OnDisable.
    void Add(TimelinePlayer& player);
    void Remove(TimelinePlayer& player);

    /// The Animation phase: one step of every enabled player.
    void Update();

private:
    Engine* engine_;
    Engine::HookId hook_;
    std::vector<Ref<TimelinePlayer>> players_;
};

} // namespace engine
