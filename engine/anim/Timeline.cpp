/*
 * Registers the timeline's fields, gives a track's clip as the type its kind needs, and checks the
 * whole asset. CheckFields takes the duration first, as the tracks are measured against it, then
 * each track in order, and returns the first problem with its field path, or an empty string.
 * Which further checks a track gets depends on its kind.
 */
#include "engine/anim/Timeline.h"

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/TextFormat.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

std::string Quoted(std::string_view text) {
    std::string out(1, '"');
    out.append(text).push_back('"');
    return out;
}

} // namespace

void Timeline::Register(TypeRegistry& r) {
    r.Enum<TrackKind>("Timeline.TrackKind")
        .Value("Animation", TrackKind::Animation)
        .Value("Audio", TrackKind::Audio)
        .Value("Activation", TrackKind::Activation);
    r.Record<Track>("Timeline.Track")
        .Field("name", &Track::name)
        .Field("kind", &Track::kind)
        .Field("start", &Track::start)
        .Field("end", &Track::end)
        .Field("clip", &Track::clip);
    r.Asset<Timeline>("Timeline").Field("duration", &Timeline::duration).Field("tracks", &Timeline::tracks);
}

AnimationClip* Timeline::Track::animationClip() const {
    // Null both when no clip is set and when it is of another type; CheckFields tells the two
    // apart in its message.
    return dynamic_cast<AnimationClip*>(clip.Get());
}

AudioClip* Timeline::Track::audioClip() const {
    return dynamic_cast<AudioClip*>(clip.Get());
}

int Timeline::FindTrack(std::string_view name) const {
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string Timeline::CheckFields() const {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(duration >= 0))
        return "fields.duration: a timeline's duration is 0 or more, not " + TextFormat::ToText(duration);
    const std::string span = " is outside the timeline (0 to " + TextFormat::ToText(duration) + ")";
    for (size_t t = 0; t < tracks.size(); ++t) {
        const Track& track = tracks[t];
        const std::string at = "fields.tracks[" + std::to_string(t) + "]";
        if (track.name.empty())
            return at + ".name: a track needs a name, which the player binds it by";
        // FindTrack gives the first holder of the name, so any index but the track's own means a
        // duplicate.
        if (const int first = FindTrack(track.name); first != static_cast<int>(t))
            return at + ".name: " + Quoted(track.name) + " is already the name of tracks[" +
                   std::to_string(first) + "]";
        // Both ends are allowed here, so a start equal to the duration passes.
        if (!(track.start >= 0 && track.start <= duration))
            return at + ".start: " + TextFormat::ToText(track.start) + span;
        switch (track.kind) {
        case TrackKind::Animation:
            if (!track.animationClip())
                return at + ".clip: an Animation track plays an AnimationClip" +
                       (track.clip ? ", not a clip of type " + track.clip->TypeName() : std::string());
            break;
        case TrackKind::Audio:
            if (!track.audioClip())
                return at + ".clip: an Audio track plays an AudioClip" +
                       (track.clip ? ", not a clip of type " + track.clip->TypeName() : std::string());
            break;
        case TrackKind::Activation:
            // The end must be strictly later, and no later than the duration, so this kind cannot
            // start at the very end: with a duration of 5 and a start of 5, an end of 5 fails here
            // and 6 fails below.
            if (!(track.end > track.start))
                return at + ".end: " + TextFormat::ToText(track.end) + " is not after the start (" +
                       TextFormat::ToText(track.start) + ")";
            if (track.end > duration)
                return at + ".end: " + TextFormat::ToText(track.end) + span;
            break;
        }
    }
    return {};
}

} // namespace engine
