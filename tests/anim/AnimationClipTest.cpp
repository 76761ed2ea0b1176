/*
 * Checks a clip as plain data, with no engine or scene: the value a track yields at a time, the
 * mapping of play time to clip time, and the events that fall within a span of time. Keys builds
 * the tracks, and sampled values, rotations included, are compared as a Vector4.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AnimationClip;
using engine::Quaternion;
using engine::Vector4;
using Property = AnimationClip::Property;
using Interpolation = AnimationClip::Interpolation;

// Keeps the keys in the order given, without sorting, and leaves the track's path unset, as
// sampling here involves no object.
AnimationClip::Track Keys(Property property, Interpolation interpolation,
                          std::vector<std::pair<float, std::vector<float>>> keys) {
    AnimationClip::Track track;
    track.property = property;
    track.interpolation = interpolation;
    for (auto& [time, value] : keys)
        track.keys.push_back({time, value});
    return track;
}

// Compares component by component, so the sign of a quaternion matters: q and -q are the same
// rotation but do not match here.
void ExpectNear(Vector4 actual, Vector4 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
    EXPECT_NEAR(actual.w, expected.w, 1e-5f);
}

Vector4 AsVector(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}

TEST(AnimationClipTest, TracksReadTheirKeysAtKeyTimesAndInterpolateBetween) {
    // The spans are uneven, 1 s and then 2 s, so a weight must be taken within its own span: at
    // 2.75 s it is (2.75 - 1) / 2 = 0.875, and y falls from 4 to 0.5.
    const std::vector<std::pair<float, std::vector<float>>> path = {
        {0, {0, 0, 0}}, {1, {2, 4, 0}}, {3, {2, 0, 0}}};
    const AnimationClip::Track linear = Keys(Property::LocalPosition, Interpolation::Linear, path);
    const AnimationClip::Track step = Keys(Property::LocalPosition, Interpolation::Step, path);
    struct Case {
        float time;
        Vector4 linear, step;
    };
    // Times before the first key and after the last hold the nearest key. A stepped track takes
    // its new value at the key time itself, so at 1 s it already reads (2, 4, 0).
    const Case cases[] = {
        {-1, {0, 0, 0, 0}, {0, 0, 0, 0}},   {0, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {0.5f, {1, 2, 0, 0}, {0, 0, 0, 0}}, {1, {2, 4, 0, 0}, {2, 4, 0, 0}},
        {2, {2, 2, 0, 0}, {2, 4, 0, 0}},    {2.75f, {2, 0.5f, 0, 0}, {2, 4, 0, 0}},
        {3, {2, 0, 0, 0}, {2, 0, 0, 0}},    {9, {2, 0, 0, 0}, {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("time " + std::to_string(c.time));
        ExpectNear(AnimationClip::Sample(linear, c.time), c.linear);
        ExpectNear(AnimationClip::Sample(step, c.time), c.step);
    }
}

TEST(AnimationClipTest, RotationsAreSlerpedAndEulerKeysInterpolatedAngleByAngle) {
    const AnimationClip::Track quaternion = Keys(Property::LocalRotation, Interpolation::Linear,
                                                 {{0, {0, 0, 0, 1}}, {1, {0, 0.70710678f, 0, 0.70710678f}}});
    // The second key is a quarter turn about y, as sine and cosine of 45 degrees are both 0.7071.
    // A plain average of the two keys would be shorter than unit length and fail here.
    ExpectNear(AnimationClip::Sample(quaternion, 0.5f), AsVector(Quaternion::Euler(0, 45, 0)));
    // 0 to 350 degrees turns the long way round: halfway is 175, not -5.
    const AnimationClip::Track euler =
        Keys(Property::LocalEulerAngles, Interpolation::Linear, {{0, {0, 0, 0}}, {1, {0, 350, 0}}});
    ExpectNear(AnimationClip::Sample(euler, 0.5f), AsVector(Quaternion::Euler(0, 175, 0)));
    const AnimationClip::Track colour =
        Keys(Property::MaterialColor, Interpolation::Linear, {{0, {1, 0, 0, 1}}, {2, {0, 0, 1, 0}}});
    // The keys are 2 s apart, so 0.5 s is a weight of 0.25: red and alpha fall to 0.75 and blue
    // rises to 0.25.
    ExpectNear(AnimationClip::Sample(colour, 0.5f), {0.75f, 0, 0.25f, 0.75f});
}

TEST(AnimationClipTest, LoopingClipsWrapAndOthersHoldTheirEnds) {
    AnimationClip clip;
    clip.tracks.push_back(
        Keys(Property::LocalScale, Interpolation::Linear, {{0, {1, 1, 1}}, {2, {2, 2, 2}}}));
    EXPECT_EQ(clip.Duration(), 2) << "length 0: the last key's time";
    struct Case {
        float time, looping, once;
    };
    // With a duration of 2, a looping clip maps 4.25 to 0.25 and -0.5 to 1.5. Time 2 itself is the
    // start of the next pass when looping, but the held end when not.
    const Case cases[] = {
        {0, 0, 0},        {0.5f, 0.5f, 0.5f},   {2, 0, 2}, {2.5f, 0.5f, 2}, {4.25f, 0.25f, 2},
        {-0.5f, 1.5f, 0}, {1.99f, 1.99f, 1.99f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("time " + std::to_string(c.time));
        clip.loop = true;
        EXPECT_FLOAT_EQ(clip.ClipTime(c.time), c.looping);
        clip.loop = false;
        EXPECT_FLOAT_EQ(clip.ClipTime(c.time), c.once);
    }
    // A length that is set wins over the last key's time, which is still 2.
    clip.length = 4;
    EXPECT_EQ(clip.Duration(), 4);
}

TEST(AnimationClipTest, EventsAreMetOncePerPassInTimeOrder) {
    AnimationClip clip;
    clip.length = 1;
    // The later event is listed first, so "AB" can only come from ordering by time.
    clip.events = {{0.5f, "B"}, {0, "A"}};
    const auto met = [&](float from, float to) {
        std::string out;
        for (const AnimationClip::Event* e : clip.EventsBetween(from, to))
            out += e->method;
        return out;
    };
    struct Case {
        bool loop;
        float from, to;
        const char* met;
    };
    // A span leaves out its start and takes in its end, so adjoining frames never meet an event
    // twice; the exception is a start of 0, which meets the event at 0. From 0.9 to 2.6 a looping
    // clip meets A at 1, B at 1.5, A at 2 and B at 2.5.
    const Case cases[] = {
        {true, 0, 0.25f, "A"},  {true, 0.25f, 0.5f, "B"}, {true, 0.5f, 1, "A"}, {true, 0.9f, 2.6f, "ABAB"},
        {true, 0.5f, 0.5f, ""}, {false, 0, 3, "AB"},      {false, 0.9f, 5, ""}, {false, 0.25f, 0.75f, "B"},
    };
    for (const Case& c : cases) {
        clip.loop = c.loop;
        EXPECT_EQ(met(c.from, c.to), c.met) << (c.loop ? "looping " : "once ") << c.from << " to " << c.to;
    }
}

} // namespace
