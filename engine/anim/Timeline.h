#pragma once
// A timeline: a fixed length of time and named tracks that act on objects over it. Content authors it
// as a data asset; a TimelinePlayer in a scene plays it and binds each track, by name, to an object
// of the scene (an asset holds no scene references):
//
//   { "asset": "Timeline", "fields": { "duration": 1,
//       "tracks": [
//         { "name": "Shake", "kind": "Animation", "clip": { "asset": "doors/PanelShake" } },
//         { "name": "Knock", "kind": "Audio", "start": 0.1, "clip": { "asset": "audio/Door" } },
//         { "name": "Dust", "kind": "Activation", "start": 0.2, "end": 0.8 } ] } }
//
// Track kinds, all timed in seconds from the timeline's start:
//   Animation   plays the AnimationClip `clip` on the bound object from `start` on: the clip's track
//               paths are taken from that object, the clip's time is the timeline's time less `start`
//               (a looping clip loops, one that does not holds its last pose); before `start` what the
//               clip animates stays as it was when play began. The clip's events are not sent.
//   Audio       plays the AudioClip `clip` once on the bound object's AudioSource, as a one-shot, when
//               play reaches `start` (at 0: as play starts).
//   Activation  keeps the bound object active from `start` until `end` and inactive outside that
//               span, while the timeline plays.
// Every track has a name, unique in the timeline; 0 <= start <= duration; an Activation's end is after
// its start and at most the duration. A file that breaks one of these is refused.

#include "engine/core/DataAsset.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimationClip;
class AudioClip;
class TypeRegistry;

class Timeline : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    enum class TrackKind { Animation, Audio, Activation };

    struct Track {
        /// What the player's bindings name it by.
        std::string name;
        TrackKind kind = TrackKind::Animation;
        /// Seconds from the timeline's start.
        float start = 0;
        /// Activation only: seconds from the timeline's start when the object goes inactive again.
        float end = 0;
        /// Animation: an AnimationClip; Audio: an AudioClip.
        Ref<DataAsset> clip;

        /// `clip` as an animation clip, or null.
        AnimationClip* animationClip() const;
        /// `clip` as an audio clip, or null.
        AudioClip* audioClip() const;
    };

    /// Seconds, 0 or more; play ends (or loops) there.
    float duration = 1;
    std::vector<Track> tracks;

    /// Index of the track named `name`; -1 when none.
    int FindTrack(std::string_view name) const;

    std::string CheckFields() const override;
};

} // namespace engine
