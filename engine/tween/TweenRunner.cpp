/*
 * Steps the tweens that run on their own once per Tweens phase and drops those that ended or
 * joined a sequence. User callbacks run inside the walks and may create or kill tweens, so a kill
 * only changes a tween's phase, new tweens wait in added_ during a step, and the killing methods
 * work on a snapshot. A killed tween stays listed until the next Update removes and releases it.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

TweenRunner::TweenRunner()
    : engine_(&Engine::Current()), hook_(engine_->AddHook(Engine::Hook::Tweens, [this] { Update(); })) {}

TweenRunner::~TweenRunner() {
    engine_->RemoveHook(hook_);
    auto all = Snapshot();
    tweens_.clear();
    added_.clear();
    // Skips nested tweens, which their sequence kills and releases.
    for (auto& t : all)
        if (!t->nested) {
            t->Kill(false);
            t->Release();
        }
}

TweenRunner& TweenRunner::Current() {
    return Engine::Current().Service<TweenRunner>();
}

void TweenRunner::Add(std::shared_ptr<TweenState> tween) {
    (updating_ ? added_ : tweens_).push_back(std::move(tween));
}

void TweenRunner::Update() {
    const double scaled = Time::DeltaTime();
    const double unscaled = Time::UnscaledDeltaTime();
    updating_ = true;
    // New tweens go to added_ meanwhile, so the walk sees a list that does not grow or move.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        TweenState& t = *tweens_[i];
        if (t.nested || !t.IsActive())
            continue;
        const double dt = t.unscaled ? unscaled : scaled;
        // At a time scale of 0 a scaled tween neither starts nor calls OnUpdate, yet a destroyed
        // target must still end it.
        if (dt > 0)
            t.StepTo(t.Time() + dt);
        else
            t.CheckAlive();
    }
    updating_ = false;

    std::vector<std::shared_ptr<TweenState>> ended;
    // A nested tween is dropped without Release, as its sequence goes on using it.
    std::erase_if(tweens_, [&](std::shared_ptr<TweenState>& t) {
        if (t->nested)
            return true;
        if (t->IsActive())
            return false;
        ended.push_back(std::move(t));
        return true;
    });
    for (auto& t : added_)
        tweens_.push_back(std::move(t));
    added_.clear();
    // Released last: dropping a callback may run destructors that create tweens.
    for (auto& t : ended)
        t->Release();
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::Snapshot() const {
    std::vector<std::shared_ptr<TweenState>> all = tweens_;
    all.insert(all.end(), added_.begin(), added_.end());
    return all;
}

int TweenRunner::Kill(ObjectId target, bool complete) {
    // Tweens without a target hold an empty id and would match an empty one.
    if (!target)
        return 0;
    int killed = 0;
    // Activity is tested at each turn, because a callback run by an earlier kill may have ended a
    // later tween.
    for (auto& t : Snapshot())
        if (!t->nested && t->IsActive() && (t->target == target || t->bound == target)) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenRunner::KillAll(bool complete) {
    int killed = 0;
    for (auto& t : Snapshot())
        if (!t->nested && t->IsActive()) {
            t->Kill(complete);
            ++killed;
        }
    return killed;
}

int TweenRunner::ActiveCount() const {
    auto counts = [](const std::vector<std::shared_ptr<TweenState>>& list) {
        return std::count_if(list.begin(), list.end(),
                             [](const auto& t) { return !t->nested && t->IsActive(); });
    };
    return static_cast<int>(counts(tweens_) + counts(added_));
}

} // namespace engine
