/*
 * Gives the maths tests comparisons that explain themselves: a gtest AssertionResult carries both
 * values and the tolerance or angle into the failure message. Vectors are compared component by
 * component, rotations by the angle between them. The functions are inline so that several test
 * files can include them.
 */
#pragma once
// Tolerance checks for the maths tests: EXPECT_TRUE(Near(a, b)) reports both values on failure.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine::test {

// The limit is inclusive and applies to each component alone, so the distance between the points
// may be slightly larger than the tolerance. A NaN fails, since comparisons with it are false.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToString() << " is not within " << tolerance << " of " << expected.ToString();
}

inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToString() << " is not within " << tolerance << " of " << expected.ToString();
}

inline ::testing::AssertionResult Near(Vector4 actual, Vector4 expected, float tolerance = 1e-5f) {
    Vector4 d = actual - expected;
    if (std::fabs(d.x) <= tolerance && std::fabs(d.y) <= tolerance && std::fabs(d.z) <= tolerance &&
        std::fabs(d.w) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToString() << " is not within " << tolerance << " of " << expected.ToString();
}

/// Same rotation (q and -q count as the same) within `degrees`.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected,
                                               float degrees = 1e-3f) {
    // Comparing the angle, not the four components, is what lets q and -q match.
    float angle = Quaternion::Angle(actual, expected);
    if (angle <= degrees)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << actual.ToString() << " is " << angle << " degrees from " << expected.ToString();
}

} // namespace engine::test
