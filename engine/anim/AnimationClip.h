#pragma once
// An animation clip: key-framed tracks, each on one property of the animated object or of an object
// below it, and optional events at times. Content authors clips as asset files:
//
//   { "asset": "AnimationClip", "fields": { "length": 1, "loop": true,
//       "tracks": [
//         { "path": "Body", "property": "LocalPosition",
//           "keys": [{ "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 0.2, 0] }] },
//         { "path": "Body/Hat", "property": "MaterialColor", "interpolation": "Step",
//           "keys": [{ "time": 0, "value": [1, 1, 1, 1] }] } ],
//       "events": [{ "time": 0.5, "method": "OnStep" }] } }
//
// A track's path is a "/"-separated path of child names from the animated object; "" is the object
// itself. Key values by property: LocalPosition and LocalScale [x, y, z]; LocalEulerAngles [x, y, z] in
// degrees, interpolated angle by angle (so 0 to 350 turns the long way); LocalRotation a quaternion
// [x, y, z, w], slerped; MaterialColor [r, g, b, a] of the colour parameter `colorName` of the
// renderer's own material (slot 0). Keys are in increasing time order. Before the first key a track
// reads the first key's value, after the last the last one's. An event calls the method registered
// under `method` (taking no argument) on every component of the animated object, as SendMessage does.

#include "engine/core/DataAsset.h"
#include "engine/math/Vector4.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class AnimationClip : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    enum class Property { LocalPosition, LocalRotation, LocalEulerAngles, LocalScale, MaterialColor };
    enum class Interpolation {
        /// Straight lines between keys (slerp for LocalRotation).
        Linear,
        /// The value of the last key at or before the time, held until the next key.
        Step,
    };

    struct Key {
        /// Seconds from the start of the clip, 0 or more.
        float time = 0;
        /// As many numbers as the track's property takes (see the top of this file).
        std::vector<float> value;
    };
    struct Track {
        std::string path;
        Property property = Property::LocalPosition;
        /// MaterialColor only: the colour parameter of the material.
        std::string colorName = "_Color";
        Interpolation interpolation = Interpolation::Linear;
        std::vector<Key> keys;
    };
    struct Event {
        /// Seconds from the start of the clip, 0 up to the clip's duration.
        float time = 0;
        std::string method;
    };

    /// Seconds; 0 means the time of the last key of any track.
    float length = 0;
    /// A looping clip starts again from 0 at its end; one that does not loop holds its last pose.
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Event> events;

    /// The length of one pass in seconds: `length`, or the last key's time when it is 0.
    float Duration() const;
    /// The clip time shown after `time` seconds of play: wrapped into [0, Duration()) when looping,
    /// clamped to [0, Duration()] when not.
    float ClipTime(float time) const;
    /// The track's value at clip time `clipTime`, as the property is applied: a position or scale in
    /// x, y, z; a rotation as a unit quaternion (x, y, z, w), Euler keys included; a colour as r, g, b, a.
    static Vector4 Sample(const Track& track, float clipTime);
    /// The events met while play moves from `from` to `to` seconds (from <= to; passes of a looping
    /// clip counted): those at clip times after `from` and at or before `to`, and those at 0 when play
    /// starts at exactly 0. In time order.
    std::vector<const Event*> EventsBetween(float from, float to) const;
    /// How many numbers a key of `property` takes.
    static int ValueSize(Property property);

    std::string CheckFields() const override;
};

} // namespace engine
