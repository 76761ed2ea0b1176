#pragma once
// A timeline of tweens and callbacks at fixed times. The sequence's own clock (with its delay, on scaled
// or unscaled time) drives every element; elements run in order of their times, those at the same time
// in the order they were added. Its timeline is linear: an ease set on the sequence is not used, each
// element keeps its own. It plays once.

#include "engine/tween/TweenState.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class SequenceState final : public TweenState {
public:
    SequenceState();
    ~SequenceState() override;

    /// Places `tween` at `at` seconds of the timeline; the sequence owns and drives it from now on.
    void Add(double at, std::shared_ptr<TweenState> tween);
    /// Places `callback` at `at` seconds of the timeline.
    void AddCallback(double at, std::function<void()> callback);
    /// Makes the timeline last at least until `end` seconds.
    void ExtendTo(double end);
    /// Where the element added last starts; 0 when there is none.
    double LastStart() const { return lastStart_; }
    /// The end of the last element.
    double Duration() const override;

    void Release() override;

protected:
    bool Begin() override;
    void Seek(double loopTime) override;
    void ApplyEnd() override;
    void OnKilled() override;

private:
    struct Element {
        double at = 0;
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        bool fired = false;
    };

    /// Plays every element up to `time` seconds of the timeline; false when the sequence ended meanwhile.
    bool PlayTo(double time);

    std::vector<Element> elements_;
    double end_ = 0;
    double lastStart_ = 0;
};

} // namespace engine
