#pragma once
// Plays a Timeline (Timeline.h) on objects of its scene, each track bound by name to an object:
//
//   { "type": "TimelinePlayer", "fields": { "timeline": { "asset": "doors/Knock" }, "playOnAwake": false,
//       "bindings": [{ "track": "Shake", "target": { "ref": "panel" } },
//                    { "track": "Knock", "target": { "ref": "knock" } }] } }
//
// Time: play advances in the engine's Animation phase by the frame's scaled time, after the animators
// (so a timeline's pose wins over an animator's on the same property). Play shows time 0 at once (the
// pose at 0, the sounds at 0 started); a play started during a frame, before the Animation phase, has
// advanced by that frame's time at its end.
//
// Play from a stop takes hold of what the tracks act on: every property an Animation track's clip sets
// and the active state of every Activation target, as they are now (their rest). While it plays the
// timeline sets them each frame. When play ends it lets go:
//   - Stop, the end with wrap None, and the player disabled, deactivated or destroyed put everything
//     back at rest: a shake ends with the panel where it stood, an activated object is inactive again.
//   - The end with wrap Hold leaves the last frame (time = duration) as it is.
//   - Wrap Loop starts again from 0 at the end (sounds played again each pass) and never ends by itself.
// A sound already started plays out whatever play does next. `stopped` is raised once each time play
// ends by reaching its end or by Stop; not by Play during play (which restarts from 0, keeping the rest
// taken at the first start), nor by disabling or destroying the player.
//
// A track with no binding logs one warning per player and track and is skipped; a bound object that is
// gone (destroyed before or during play) is skipped without one. The timeline and the bindings are read
// when play starts from a stop.

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Timeline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class TimelinePlayer : public Behaviour {
public:
    static void Register(TypeRegistry& registry);

    /// What happens when play reaches the timeline's end (see the top of this file).
    enum class WrapMode { None, Hold, Loop };

    /// One track's object.
    struct Binding {
        /// The name of a track of the timeline.
        std::string track;
        /// Animation: the object the clip's paths start from; Audio: an object with an AudioSource;
        /// Activation: the object switched on and off (never the player's own object or one above it).
        Ref<GameObject> target;
    };

    TimelinePlayer();
    ~TimelinePlayer() override;

    /// May be unset (Play then warns and does nothing).
    Ref<Timeline> timeline;
    std::vector<Binding> bindings;
    /// Plays each time the player becomes enabled on an active object.
    bool playOnAwake = true;
    WrapMode wrap = WrapMode::None;
    /// Raised when play ends at the timeline's end or by Stop.
    Event<> stopped;

    /// Starts from 0 (again, while playing); goes on from where it was when paused. Warns and does
    /// nothing on a disabled player, on an inactive object, or without a timeline.
    void Play();
    /// Ends play and puts the targets back at rest; raises `stopped` when it was playing or paused.
    void Stop();
    /// Holds play where it is (the pose stays); Play goes on. Nothing unless playing.
    void Pause();

    /// True while play advances (not paused, not stopped).
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    /// Seconds into the timeline: 0 when stopped, the duration after an end with wrap Hold.
    float time() const { return time_; }
    /// Moves play to `seconds` (clamped to 0..duration) and shows that frame at once, starting no
    /// sound; ignored unless playing or paused.
    void SetTime(float seconds);
    /// The timeline's duration in seconds; 0 without one.
    float duration() const;

    /// One step of `deltaTime` seconds of play: the Animation phase calls it for every enabled player.
    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct Hold;

    void StartPlay();
    void TakeHold();
    /// Ends the hold; puts the targets back at rest when `restore`.
    void Release(bool restore);
    /// Sets every bound property and activation for timeline time `at`.
    void Show(float at);
    /// Starts the sounds whose start lies in (from, to], and those at `from` as well when `fromStart`.
    void Sound(float from, float to, bool fromStart);
    void Warn(const std::string& text);

    State state_ = State::Stopped;
    float time_ = 0;
    std::unique_ptr<Hold> hold_;
    /// Counts the ends of holds, so that a walk over one notices when a callback ended it.
    uint64_t epoch_ = 0;
    std::set<std::string> warned_;
};

} // namespace engine
