/*
 * Reads values and events out of key-framed clips. A player keeps a running play time that is not
 * wrapped: ClipTime folds it into one pass for Sample, while EventsBetween takes the unfolded
 * times so that it can tell passes apart. Both rest on Duration, which in turn relies on the last
 * key of a track being its latest. CheckFields states the rules that the sampling code builds on,
 * such as strictly increasing key times. Nothing here keeps state between calls.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Passes of a looping clip looked at for events in one step; more only happens at absurd speeds.
constexpr int kMaxEventPasses = 64;

float At(const std::vector<float>& v, size_t i, float otherwise) {
    return i < v.size() ? v[i] : otherwise;
}

// Numbers missing from a key read as 0, except the fourth of a quaternion or colour, which reads
// as 1. A rotation key with no numbers is thus the identity, and a colour given as three numbers
// is opaque.
Vector4 Raw(const AnimationClip::Key& key, AnimationClip::Property property) {
    const float w = property == AnimationClip::Property::LocalRotation ||
                            property == AnimationClip::Property::MaterialColor
                        ? 1.0f
                        : 0.0f;
    return {At(key.value, 0, 0), At(key.value, 1, 0), At(key.value, 2, 0), At(key.value, 3, w)};
}

// Normalized because authored quaternions need not have unit length, which slerp expects.
Quaternion AsQuaternion(Vector4 v) {
    return Quaternion(v.x, v.y, v.z, v.w).Normalized();
}

Vector4 FromQuaternion(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

const char* PropertyName(AnimationClip::Property property) {
    switch (property) {
    case AnimationClip::Property::LocalPosition:
        return "LocalPosition";
    case AnimationClip::Property::LocalRotation:
        return "LocalRotation";
    case AnimationClip::Property::LocalEulerAngles:
        return "LocalEulerAngles";
    case AnimationClip::Property::LocalScale:
        return "LocalScale";
    case AnimationClip::Property::MaterialColor:
        return "MaterialColor";
    }
    return "";
}

} // namespace

// The strings are the names written in asset files, so renaming one stops existing files from
// matching it.
void AnimationClip::Register(TypeRegistry& r) {
    r.Enum<Property>("AnimationClip.Property")
        .Value("LocalPosition", Property::LocalPosition)
        .Value("LocalRotation", Property::LocalRotation)
        .Value("LocalEulerAngles", Property::LocalEulerAngles)
        .Value("LocalScale", Property::LocalScale)
        .Value("MaterialColor", Property::MaterialColor);
    r.Enum<Interpolation>("AnimationClip.Interpolation")
        .Value("Linear", Interpolation::Linear)
        .Value("Step", Interpolation::Step);
    r.Record<Key>("AnimationClip.Key").Field("time", &Key::time).Field("value", &Key::value);
    r.Record<Track>("AnimationClip.Track")
        .Field("path", &Track::path)
        .Field("property", &Track::property)
        .Field("colorName", &Track::colorName)
        .Field("interpolation", &Track::interpolation)
        .Field("keys", &Track::keys);
    r.Record<Event>("AnimationClip.Event").Field("time", &Event::time).Field("method", &Event::method);
    r.Asset<AnimationClip>("AnimationClip")
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

int AnimationClip::ValueSize(Property property) {
    return property == Property::LocalRotation || property == Property::MaterialColor ? 4 : 3;
}

float AnimationClip::Duration() const {
    if (length > 0)
        return length;
    // Only the last key of each track is looked at, which is enough because keys are in time
    // order. With no keys at all the duration is 0.
    float last = 0;
    for (const Track& track : tracks)
        if (!track.keys.empty())
            last = std::max(last, track.keys.back().time);
    return last;
}

float AnimationClip::ClipTime(float time) const {
    const float duration = Duration();
    // Also keeps a zero divisor away from fmod, which would give NaN.
    if (duration <= 0)
        return 0;
    if (!loop)
        return std::clamp(time, 0.0f, duration);
    // fmod keeps the sign of `time`, so backwards play needs the shift: with a duration of 2, -0.5
    // stays -0.5 and becomes 1.5.
    float wrapped = std::fmod(time, duration);
    if (wrapped < 0)
        wrapped += duration;
    return wrapped < duration ? wrapped : 0.0f; // fmod can round up to the divisor itself
}

Vector4 AnimationClip::Sample(const Track& track, float clipTime) {
    const std::vector<Key>& keys = track.keys;
    if (keys.empty())
        return {};
    // Finds the first key after `clipTime`; a key exactly at `clipTime` therefore counts as
    // reached, and a Step track changes at that very moment.
    const auto next = std::upper_bound(keys.begin(), keys.end(), clipTime,
                                       [](float t, const Key& key) { return t < key.time; });
    // Before the first key or after the last, `a` and `b` are the same key and `f` stays 0, which
    // holds the end value. Between keys at 0 and 0.5, a time of 0.125 gives `f` = 0.25.
    const Key& a = next == keys.begin() ? keys.front() : *(next - 1);
    const Key& b = next == keys.end() ? keys.back() : *next;
    float f = 0;
    if (track.interpolation == Interpolation::Linear && &a != &b && b.time > a.time)
        f = (clipTime - a.time) / (b.time - a.time);
    const Vector4 va = Raw(a, track.property), vb = Raw(b, track.property);
    switch (track.property) {
    case Property::LocalRotation:
        return FromQuaternion(Quaternion::Slerp(AsQuaternion(va), AsQuaternion(vb), f));
    // The angles are interpolated first and converted afterwards; converting first would take the
    // short way round and lose turns of more than 180 degrees.
    case Property::LocalEulerAngles:
        return FromQuaternion(Quaternion::Euler(Vector3(Vector4::LerpUnclamped(va, vb, f))));
    default:
        return Vector4::LerpUnclamped(va, vb, f);
    }
}

// The pointers refer into `events`, so they last only until that vector is changed or the clip is
// destroyed.
std::vector<const AnimationClip::Event*> AnimationClip::EventsBetween(float from, float to) const {
    std::vector<const Event*> out;
    if (events.empty() || to < from)
        return out;
    std::vector<const Event*> ordered;
    for (const Event& e : events)
        ordered.push_back(&e);
    // Events may be authored in any order. The stable sort keeps those with equal times in their
    // authored order.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Event* a, const Event* b) { return a->time < b->time; });
    // The range is open at `from` so that an event on the boundary of two steps is met once, by
    // the step that ends on it. Time 0 has no earlier step, so a start at exactly 0 includes it.
    const auto meets = [&](float at) { return (at > from || (from == 0 && at == 0)) && at <= to; };
    const float duration = Duration();
    if (!loop || duration <= 0) {
        const float end = std::min(to, duration);
        for (const Event* e : ordered)
            if (meets(e->time) && e->time <= end)
                out.push_back(e);
        return out;
    }
    // Each pass shifts the events by whole durations. With a duration of 1, moving from 0.9 to 1.2
    // looks at passes 0 and 1, and an event at 0.1 is met in pass 1, at 1.1.
    const int first = static_cast<int>(std::floor(from / duration));
    const int last = std::min(static_cast<int>(std::floor(to / duration)), first + kMaxEventPasses);
    for (int pass = first; pass <= last; ++pass)
        for (const Event* e : ordered)
            if (meets(static_cast<float>(pass) * duration + e->time))
                out.push_back(e);
    return out;
}

// Returns the first problem found, led by the path of the field, or an empty string when there is
// none.
std::string AnimationClip::CheckFields() const {
    if (length < 0)
        return "fields.length: a clip's length is 0 or more, not " + TextFormat::ToText(length);
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        const std::string at = "fields.tracks[" + std::to_string(t) + "]";
        if (track.keys.empty())
            return at + ".keys: a track needs at least one key";
        const size_t size = static_cast<size_t>(ValueSize(track.property));
        for (size_t k = 0; k < track.keys.size(); ++k) {
            const Key& key = track.keys[k];
            const std::string keyAt = at + ".keys[" + std::to_string(k) + "]";
            if (key.value.size() != size)
                return keyAt + ".value: " + PropertyName(track.property) + " takes " + std::to_string(size) +
                       " numbers, not " + std::to_string(key.value.size());
            if (key.time < 0)
                return keyAt + ".time: a key's time is 0 or more, not " + TextFormat::ToText(key.time);
            // Equal times are refused as well: Sample searches by time and divides by the gap
            // between neighbouring keys.
            if (k > 0 && key.time <= track.keys[k - 1].time)
                return keyAt + ".time: " + TextFormat::ToText(key.time) + " is not after the key before it (" +
                       TextFormat::ToText(track.keys[k - 1].time) + ")";
        }
    }
    // Taken after the tracks have passed, since with a `length` of 0 it comes from their last
    // keys.
    const float duration = Duration();
    for (size_t e = 0; e < events.size(); ++e) {
        const std::string at = "fields.events[" + std::to_string(e) + "]";
        if (events[e].method.empty())
            return at + ".method: an event names a method";
        if (events[e].time < 0 || events[e].time > duration)
            return at + ".time: " + TextFormat::ToText(events[e].time) + " is outside the clip (0 to " +
                   TextFormat::ToText(duration) + ")";
    }
    return {};
}

} // namespace engine
