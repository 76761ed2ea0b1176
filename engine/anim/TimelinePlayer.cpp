/*
 * Plays a timeline by turning its time into poses, active flags and sounds on bound objects.
 * StartPlay takes a Hold, which keeps the resolved targets, the animated properties and their rest
 * values; Step then moves time_ on, starts the sounds passed on the way and has Show set the
 * frame. Release ends the Hold, with or without putting the rest back. Show and Release switch
 * objects, whose callbacks can call back into this player, so time_ is set before every Show, and
 * epoch_ tells a running Show that its Hold has ended.
 */
#include "engine/anim/TimelinePlayer.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/TimelineRunner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

using TrackKind = Timeline::TrackKind;

// Whole passes of a looping timeline taken in one step; more only happens at absurd frame times.
constexpr int kMaxLoopPasses = 64;

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

} // namespace

// What the player holds from a start until play ends: see the top of TimelinePlayer.h.
struct TimelinePlayer::Hold {
    // Only the target, the property slots and the rest flag are fixed at the start; start, end and
    // clip are read again through `index` on each frame.
    struct Track {
        size_t index = 0; // in the timeline's tracks
        TrackKind kind = TrackKind::Animation;
        Ref<GameObject> target;
        // For example {0, -1, 1}: the clip's second track could not be bound and is passed over.
        std::vector<int> properties; // Animation: per track of its clip, the property it sets, or -1
        bool restActive = true;      // Activation: the target's own active flag at the start
    };

    // Kept apart from the public field, so assigning another timeline during play takes effect
    // only at the next StartPlay.
    Ref<Timeline> timeline;
    // No property appears twice: tracks that set the same one share a slot, and so one rest value.
    std::vector<AnimatedProperty> properties;
    std::vector<Track> tracks; // the bound ones, in the timeline's order
    // Scratch values for Show, one per entry of `properties`.
    std::vector<Vector4> pose;
};

void TimelinePlayer::Register(TypeRegistry& r) {
    r.Enum<WrapMode>("TimelinePlayer.WrapMode")
        .Value("None", WrapMode::None)
        .Value("Hold", WrapMode::Hold)
        .Value("Loop", WrapMode::Loop);
    r.Record<Binding>("TimelinePlayer.Binding")
        .Field("track", &Binding::track)
        .Field("target", &Binding::target);
    r.Component<TimelinePlayer>("TimelinePlayer")
        .Field("timeline", &TimelinePlayer::timeline)
        .Field("bindings", &TimelinePlayer::bindings)
        .Field("playOnAwake", &TimelinePlayer::playOnAwake)
        .Field("wrap", &TimelinePlayer::wrap)
        .Field("stopped", &TimelinePlayer::stopped)
        .Method("Play", &TimelinePlayer::Play)
        .Method("Stop", &TimelinePlayer::Stop)
        .Method("Pause", &TimelinePlayer::Pause)
        .Method("SetTime", &TimelinePlayer::SetTime);
}

TimelinePlayer::TimelinePlayer() = default;
// Defined here, where Hold is complete, because destroying the unique_ptr needs the full type.
TimelinePlayer::~TimelinePlayer() = default;

void TimelinePlayer::Warn(const std::string& text) {
    // insert reports true only for a text not seen before, so a warning that would recur at each
    // start is logged once per player.
    if (warned_.insert(text).second)
        Log::Warning(text);
}

float TimelinePlayer::duration() const {
    const Timeline* t = timeline.Get();
    return t ? std::max(0.0f, t->duration) : 0.0f;
}

// ---------------------------------------------------------------------------------------------------
// Taking hold and letting go

void TimelinePlayer::TakeHold() {
    const Timeline& tl = *timeline;
    const std::string who = "TimelinePlayer on " + Quoted(gameObject().name());
    // Built aside and stored in hold_ only once complete.
    auto hold = std::make_unique<Hold>();
    hold->timeline = timeline;
    for (size_t i = 0; i < tl.tracks.size(); ++i) {
        const Timeline::Track& track = tl.tracks[i];
        // With two bindings of the same name, the first one counts.
        const auto binding = std::find_if(bindings.begin(), bindings.end(),
                                          [&](const Binding& b) { return b.track == track.name; });
        if (binding == bindings.end()) {
            Warn(who + ": track " + Quoted(track.name) + " of " + Quoted(tl.name()) + " is not bound");
            continue;
        }
        GameObject* target = binding->target.Get();
        if (!target)
            continue; // gone: skipped
        Hold::Track bound{i, track.kind, target, {}, target->activeSelf()};
        // Switching off the player's own object or a parent would disable the player, and
        // OnDisable would end the play that did it.
        if (track.kind == TrackKind::Activation && transform().IsChildOf(target->transform())) {
            Warn(who + ": track " + Quoted(track.name) + " would switch off the player itself");
            continue;
        }
        if (const AnimationClip* clip = track.kind == TrackKind::Animation ? track.animationClip() : nullptr)
            for (const AnimationClip::Track& clipTrack : clip->tracks) {
                int index = -1;
                std::string problem;
                if (auto property = AnimatedProperty::Bind(target->transform(), clipTrack, problem);
                    !property) {
                    Warn(who + ": clip " + Quoted(clip->name()) + " of track " + Quoted(track.name) + " " +
                         problem);
                } else {
                    // A second track on an already held property reuses its slot. If the first
                    // track got {0, 1} and the second sets property 1 and a new one, the second
                    // gets {1, 2}.
                    for (size_t p = 0; p < hold->properties.size() && index < 0; ++p)
                        if (hold->properties[p].SameAs(*property))
                            index = static_cast<int>(p);
                    if (index < 0) {
                        index = static_cast<int>(hold->properties.size());
                        hold->properties.push_back(std::move(*property));
                    }
                }
                // Pushed even when binding failed, so that entry k still belongs to clip track k
                // in Show.
                bound.properties.push_back(index);
            }
        hold->tracks.push_back(std::move(bound));
    }
    hold->pose.resize(hold->properties.size());
    hold_ = std::move(hold);
}

void TimelinePlayer::Release(bool restore) {
    ++epoch_;
    // Taken out first: what the restore sets off (an object's OnEnable) sees a player that holds nothing.
    const std::unique_ptr<Hold> hold = std::move(hold_);
    // Without a restore the Hold is just dropped, and the objects keep what the last Show gave
    // them.
    if (!hold || !restore)
        return;
    // Properties go back before the active flags, so an object switched on here wakes with its
    // rest values.
    for (const AnimatedProperty& p : hold->properties)
        p.Apply(p.rest);
    for (const Hold::Track& t : hold->tracks)
        if (GameObject* go = t.target.Get(); go && t.kind == TrackKind::Activation)
            go->SetActive(t.restActive);
}

// ---------------------------------------------------------------------------------------------------
// Showing a frame

void TimelinePlayer::Show(float at) {
    Hold& hold = *hold_;
    const Timeline& tl = *hold.timeline;
    // Each frame begins from rest, not from the previous frame. With a track starting at 0.5,
    // going back from 0.8 to 0.2 therefore returns its properties to rest.
    for (size_t p = 0; p < hold.properties.size(); ++p)
        hold.pose[p] = hold.properties[p].rest;
    for (const Hold::Track& t : hold.tracks) {
        const Timeline::Track& track = tl.tracks[t.index];
        const AnimationClip* clip = track.kind == TrackKind::Animation ? track.animationClip() : nullptr;
        if (!clip || at < track.start)
            continue;
        const float clipTime = clip->ClipTime(at - track.start);
        // Both bounds are checked, as the clip is read anew and `properties` was sized at the
        // start. Where tracks share a slot, the later track in the timeline wins.
        for (size_t k = 0; k < clip->tracks.size() && k < t.properties.size(); ++k)
            if (t.properties[k] >= 0)
                hold.pose[static_cast<size_t>(t.properties[k])] =
                    AnimationClip::Sample(clip->tracks[k], clipTime);
    }
    // Applied after all tracks are sampled, so a shared property is written once per frame with
    // its final value.
    for (size_t p = 0; p < hold.properties.size(); ++p)
        hold.properties[p].Apply(hold.pose[p]);

    // Switching an object runs its callbacks, which may stop, restart or disable this player: the
    // walk ends as soon as the hold it walks is not the current one.
    const uint64_t epoch = epoch_;
    // Copied because a callback that ends play destroys the Hold, and its vector with it, while
    // this loop is still on it.
    const std::vector<Hold::Track> tracks = hold.tracks;
    for (const Hold::Track& t : tracks) {
        const Timeline::Track& track = tl.tracks[t.index];
        GameObject* go = t.target.Get();
        if (track.kind != TrackKind::Activation || !go)
            continue;
        // The end is exclusive: a span of 0.2 to 0.8 is on at 0.2 and off at 0.8. A span ending at
        // the duration is thus off in the frame shown at the end.
        const bool on = at >= track.start && at < track.end;
        if (go->activeSelf() != on) {
            go->SetActive(on);
            if (epoch_ != epoch)
                return;
        }
    }
}

// Leaving out `from` lets successive steps share a boundary: a sound at 0.1 plays in the step that
// ends on 0.1 and not again in the next. A pass beginning at 0 needs `fromStart`, or sounds at 0
// would be missed.
void TimelinePlayer::Sound(float from, float to, bool fromStart) {
    const Timeline& tl = *hold_->timeline;
    for (const Hold::Track& t : hold_->tracks) {
        const Timeline::Track& track = tl.tracks[t.index];
        if (track.kind != TrackKind::Audio ||
            !((track.start > from && track.start <= to) || (fromStart && track.start == from)))
            continue;
        GameObject* go = t.target.Get();
        AudioClip* clip = track.audioClip();
        if (!go || !clip)
            continue;
        if (AudioSource* source = go->GetComponent<AudioSource>())
            source->PlayOneShot(clip);
        else
            Warn("TimelinePlayer on " + Quoted(gameObject().name()) + ": track " + Quoted(track.name) +
                 " plays on " + Quoted(go->name()) + ", which has no AudioSource");
    }
}

// ---------------------------------------------------------------------------------------------------
// Play

void TimelinePlayer::OnEnable() {
    Engine::Current().Service<TimelineRunner>().Add(*this);
    // The timeline is tested here so that a player without one is enabled without StartPlay's
    // warning.
    if (playOnAwake && timeline)
        StartPlay();
}

void TimelinePlayer::OnDisable() {
    Engine::Current().Service<TimelineRunner>().Remove(*this);
    // Reset before the restore, so callbacks set off by Release find the player stopped.
    state_ = State::Stopped;
    time_ = 0;
    Release(true);
}

void TimelinePlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("TimelinePlayer Play of " + DescribeObject(this) +
                     ": the player is disabled or its object inactive; nothing plays");
        return;
    }
    StartPlay();
}

void TimelinePlayer::StartPlay() {
    if (!timeline) {
        Warn("TimelinePlayer on " + Quoted(gameObject().name()) + " has no timeline; nothing plays");
        return;
    }
    const bool sameTimeline = hold_ && hold_->timeline.Get() == timeline.Get();
    // Resuming leaves time_ and the Hold alone and starts no sounds. If the timeline was changed
    // during the pause, play starts over with the new one instead.
    if (state_ == State::Paused && sameTimeline) {
        state_ = State::Playing;
        return;
    }
    // The old targets return to rest first; otherwise the new Hold could record a half-played pose
    // as rest.
    if (hold_ && !sameTimeline)
        Release(true);
    // A restart of the same timeline keeps its Hold, so bindings are not read again.
    if (!hold_)
        TakeHold();
    state_ = State::Playing;
    time_ = 0;
    // The range from 0 to 0 is empty, so only sounds at exactly 0 start. They come before Show
    // because a callback in Show may end the Hold that Sound reads.
    Sound(0, 0, true);
    Show(0);
}

void TimelinePlayer::Stop() {
    // Read before the state changes, so stopping an already stopped player raises nothing.
    const bool wasPlaying = state_ != State::Stopped;
    state_ = State::Stopped;
    time_ = 0;
    Release(true);
    if (wasPlaying)
        stopped.Invoke();
}

void TimelinePlayer::Pause() {
    if (state_ == State::Playing)
        state_ = State::Paused;
}

void TimelinePlayer::SetTime(float seconds) {
    if (state_ == State::Stopped || !hold_ || !hold_->timeline)
        return;
    // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
    // Moving to the duration does not end play; the next Step does.
    time_ = std::clamp(seconds, 0.0f, std::max(0.0f, hold_->timeline->duration));
    Show(time_);
}

void TimelinePlayer::Step(float deltaTime) {
    if (state_ != State::Playing)
        return;
    const Timeline* tl = hold_ ? hold_->timeline.Get() : nullptr;
    if (!tl) { // the asset went away
        state_ = State::Stopped;
        time_ = 0;
        // The restore works without the asset, since rest values and targets are in the Hold.
        Release(true);
        return;
    }
    const float end = std::max(0.0f, tl->duration);
    float t = time_ + std::max(0.0f, deltaTime);
    // Reaching the end exactly counts as the end.
    if (t < end) {
        Sound(time_, t, false);
        time_ = t;
        Show(t);
        return;
    }
    Sound(time_, end, false);
    // A looping timeline of duration 0 has no pass to repeat, so it ends as with wrap None.
    if (wrap == WrapMode::Loop && end > 0) {
        t -= end;
        // With a duration of 1, time 0.9 and a step of 1.4, t is 2.3: sounds after 0.9 up to 1
        // have started, one whole pass follows, and 0.3 is left to play and show.
        for (int pass = 1; t >= end && pass < kMaxLoopPasses; ++pass, t -= end)
            Sound(0, end, true);
        // Past the pass limit the remaining whole passes are dropped with their sounds, and t
        // still lands below the end.
        if (t >= end)
            t = std::fmod(t, end);
        Sound(0, t, true);
        time_ = t;
        Show(t);
        return;
    }
    state_ = State::Stopped;
    if (wrap == WrapMode::Hold) {
        time_ = end;
        const uint64_t epoch = epoch_;
        Show(end);
        if (epoch_ != epoch)
            return;
        // The next start takes this last frame as its rest.
        Release(false);
    } else {
        time_ = 0;
        Release(true);
    }
    // Raised after the Hold is gone, so a listener that calls Play takes a new one.
    stopped.Invoke();
}

} // namespace engine
