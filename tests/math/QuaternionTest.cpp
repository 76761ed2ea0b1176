/*
 * Pins down the quaternion conventions that other rotation code relies on: angles in degrees,
 * clockwise turns seen from the axis tip, and products that apply their right operand first. The
 * early tests fix what Euler and AngleAxis mean, and the later ones use those two to build
 * expected values for look, arc and interpolation results. Rotations are mostly compared with
 * SameRotation or by the angle between them, because q and its negation turn vectors alike, while
 * the == operator tells the two apart. The tests share no state, so each can run alone.
 */
#include "engine/math/Quaternion.h"

#include "tests/math/MathExpect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// Flipping all four signs gives the same rotation with a dot of -1 to the original. The tests use
// it to tell sign-sensitive operations from those that work on the rotation itself.
Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

TEST(QuaternionTest, PositiveAnglesTurnClockwiseSeenFromTheAxisTip) {
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    EXPECT_TRUE(Near(Quaternion::Euler(0, 0, 90) * Vector3::Up(), Vector3::Left()));
    EXPECT_TRUE(Near(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right()));
}

TEST(QuaternionTest, EulerAppliesRollThenPitchThenYaw) {
    // Roll turns up to left, then yaw turns left to forward; the other order would leave it left.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward()));
    const Vector3 angles[] = {{30, 45, 60}, {-70, 200, 15}, {10, -100, -170}, {89, 1, 2}};
    for (Vector3 a : angles) {
        // The rightmost factor acts first, so this product spells out roll about z, then pitch
        // about x, then yaw about y.
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::Up()) *
                              Quaternion::AngleAxis(a.x, Vector3::Right()) *
                              Quaternion::AngleAxis(a.z, Vector3::Forward());
        EXPECT_TRUE(SameRotation(Quaternion::Euler(a), composed)) << a.ToString();
    }
}

TEST(QuaternionTest, EulerAnglesReadBackWithinZeroTo360) {
    struct Case {
        Vector3 in, out;
    };
    // Inputs outside the range wrap by full turns: -30 reads back as 330, 370 as 10 and -720 as 0.
    // Pitches stay short of 90 degrees either way, where the three angles are still unique.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}}, {{-30, 200, -10}, {330, 200, 350}},   {{0, 0, 0}, {0, 0, 0}},
        {{89, 10, 20}, {89, 10, 20}}, {{-89.5f, 359, 1}, {270.5f, 359, 1}}, {{10, 370, -720}, {10, 10, 0}},
        {{0, 180, 0}, {0, 180, 0}},
    };
    for (const Case& c : cases) {
        Vector3 read = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(Near(read, c.out, 2e-3f)) << c.in.ToString();
        // The tolerance above would accept -0.001 for an expected 0, so the half-open range is
        // checked separately.
        EXPECT_TRUE(read.x >= 0 && read.x < 360 && read.y >= 0 && read.y < 360 && read.z >= 0 &&
                    read.z < 360);
    }
}

TEST(QuaternionTest, EulerAnglesAtThePolesKeepTheRotationWithZeroRoll) {
    // At a pitch of 90 or -90, yaw and roll turn about the same line and only their combination
    // survives: (90, 30, 20) is the same rotation as (90, 10, 0). A pitch of 100 lies past the
    // pole and equals (80, 190, 180), so the rotations are compared rather than the angles.
    for (Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(100, 10, 0)}) {
        Vector3 read = Quaternion::Euler(in).EulerAngles();
        EXPECT_TRUE(SameRotation(Quaternion::Euler(read), Quaternion::Euler(in), 1e-2f)) << in.ToString();
    }
    EXPECT_NEAR(Quaternion::Euler(90, 30, 20).EulerAngles().z, 0.0f, 1e-3f);
}

TEST(QuaternionTest, EqualityIsByDotAndSignSensitive) {
    Quaternion q = Quaternion::Euler(10, 20, 30);
    EXPECT_TRUE(q == q);
    EXPECT_TRUE(q == Quaternion::Euler(10, 20, 30.05f)); // dot about 1 - 1e-7
    EXPECT_FALSE(q == Quaternion::Euler(10, 20, 30.5f)); // dot about 1 - 1e-5
    EXPECT_FALSE(q == Negated(q));                       // the same rotation, dot -1
    // Unlike ==, Angle must ignore the sign, since both quaternions describe one rotation.
    EXPECT_FLOAT_EQ(Quaternion::Angle(q, Negated(q)), 0.0f);
}

TEST(QuaternionTest, AngleIsInDegreesAndAccurateForTinyTurns) {
    EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Identity(), Quaternion::Euler(0, 90, 0)), 90.0f);
    // The direct difference is 340 degrees; the shorter way round is 20.
    EXPECT_FLOAT_EQ(Quaternion::Angle(Quaternion::Euler(0, 0, 170), Quaternion::Euler(0, 0, -170)), 20.0f);
    // The cosine of half this angle is about 1 - 4e-9, which rounds to 1 as a float, so an angle
    // taken from the dot alone would come out as 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::Right())),
                0.01f, 1e-5f);
}

TEST(QuaternionTest, AngleAxisRoundTrips) {
    float angle = 0;
    Vector3 axis;
    // The axis comes back at unit length, and an angle above 180 is kept instead of becoming 110
    // about the opposite axis.
    Quaternion::AngleAxis(250, Vector3(0, 0, -2)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 250.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Back()));
    // No turn means no axis, so the result is fixed by convention as angle 0 about right.
    Quaternion::Identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right());
    EXPECT_EQ(Quaternion::AngleAxis(45, Vector3::Zero()), Quaternion::Identity());
}

TEST(QuaternionTest, InverseUndoesAndNormalizeFallsBackToIdentity) {
    Quaternion q = Quaternion::Euler(25, -60, 140);
    EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::Identity()));
    EXPECT_TRUE(Near(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3), 1e-5f));
    // The inverse of a quaternion of length 3 is its conjugate divided by 9; the conjugate alone
    // would give a product with w = 9.
    Quaternion scaled(q.x * 3, q.y * 3, q.z * 3, q.w * 3);
    EXPECT_TRUE(SameRotation(scaled * Quaternion::Inverse(scaled), Quaternion::Identity()));
    EXPECT_EQ(Quaternion(0, 0, 0, 1e-5f).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    // Because == is sensitive to sign, this also requires that normalising does not flip the
    // quaternion.
    EXPECT_EQ(scaled.Normalized(), q);
}

TEST(QuaternionTest, LookRotationFacesForwardWithUpKeptUpright) {
    struct Case {
        Vector3 forward, up;
    };
    // The third case is a pure roll that takes up to +x. In the last one, up is neither unit
    // length nor perpendicular to forward: it only picks the upright side, and the resulting up is
    // tilted to (0, 0.707, 0.707).
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}}, {{3, 2, -1}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 0}}, {{0, -1, 1}, {0, 5, 0}}};
    for (const Case& c : cases) {
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized())) << c.forward.ToString();
        Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, c.forward), 0.0f, 1e-5f);
        EXPECT_GT(Vector3::Dot(up, c.up), 0.0f);
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), c.up), 0.0f, 1e-5f); // no roll out of the up plane
    }
}

TEST(QuaternionTest, LookRotationDegenerateInputs) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation(Vector3(0, 0, 1e-5f)), Quaternion::Identity());
    // Looking straight up or down (or with a zero up) is a pure pitch.
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Up()), Quaternion::Euler(-90, 0, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3(0, -2, 0)), Quaternion::Euler(90, 0, 0)));
    EXPECT_TRUE(
        SameRotation(Quaternion::LookRotation(Vector3::Forward(), Vector3::Zero()), Quaternion::Identity()));
}

TEST(QuaternionTest, FromToRotationTakesTheShortestArc) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // A degrees value of -1 marks a case whose expected angle is computed with Vector3::Angle. For
    // opposite vectors the cross product is zero and many axes are equally short, so only the
    // landing direction and the 180 degrees are checked.
    const Case cases[] = {
        {{0, 0, 1}, {1, 0, 0}, 90},   {{1, 2, 3}, {1, 2, 3}, 0},          {{0, 1, 0}, {0, -3, 0}, 180},
        {{1, 0, 0}, {-1, 0, 0}, 180}, {{2, -1, 0.5f}, {-0.3f, 4, 1}, -1},
    };
    for (const Case& c : cases) {
        Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()))
            << c.from.ToString() << " -> " << c.to.ToString();
        float expected = c.degrees >= 0 ? c.degrees : Vector3::Angle(c.from, c.to);
        EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), expected, 1e-3f);
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(QuaternionTest, SlerpIsUniformClampedAndShortest) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 3.0f), b));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0)));
    // Negated(b) has a negative dot with a. Without a flip the blend would take the 270 degree way
    // round and be at a yaw of -135 halfway.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Negated(b), 0.5f), Quaternion::Euler(0, 45, 0)));
    // The dot of these two rounds to 1, so dividing by the sine of an angle derived from it would
    // divide by zero.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, Quaternion::Euler(0, 0.01f, 0), 0.5f),
                             Quaternion::Euler(0, 0.005f, 0)));
}

// Blending components and then normalising follows the same arc as slerp at an uneven speed: at t
// = 0.25 it has turned about 21.6 degrees, not 22.5.
TEST(QuaternionTest, LerpNormalisesAndFlipsToTheShorterArc) {
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 90, 0);
    Quaternion half = Quaternion::Lerp(a, Negated(b), 0.5f);
    EXPECT_TRUE(SameRotation(half, Quaternion::Euler(0, 45, 0)));
    // Without normalising, the squared length halfway would be about 0.854.
    EXPECT_NEAR(Quaternion::Dot(half, half), 1.0f, 1e-6f);
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -2.0f), a));
    // Normalised lerp lags slerp away from the middle: a quarter of the way is short of 22.5 degrees.
    EXPECT_LT(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.25f)), 22.0f);
}

TEST(QuaternionTest, RotateTowardsStepsByDegreesAndLandsExactly) {
    Quaternion from = Quaternion::Identity();
    Quaternion to = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(from, Quaternion::RotateTowards(from, to, 30)), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(to, Quaternion::RotateTowards(from, to, 30)), 60.0f, 1e-3f);
    Quaternion landed = Quaternion::RotateTowards(from, to, 100);
    // Compared as raw floats, because quaternion == would also accept a result that is merely
    // close to the target.
    EXPECT_EQ(landed.x, to.x);
    EXPECT_EQ(landed.w, to.w);
    // A negative step backs away from the target: 90 + 30 = 120 degrees.
    EXPECT_NEAR(Quaternion::Angle(to, Quaternion::RotateTowards(from, to, -30)), 120.0f, 1e-3f);
}

TEST(QuaternionTest, CompositionAppliesTheRightOperandFirst) {
    Quaternion yaw = Quaternion::Euler(0, 90, 0);
    Quaternion pitch = Quaternion::Euler(90, 0, 0);
    Vector3 v = Vector3::Right();
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    EXPECT_TRUE(Near((pitch * yaw) * v, Vector3::Up())); // yaw: right -> back, then pitch: back -> up
    EXPECT_EQ(Quaternion(0.5f, -1, 0, 2).ToString(), "(0.5, -1, 0, 2)");
    EXPECT_EQ(Quaternion(), Quaternion::Identity());
}

} // namespace
} // namespace engine
