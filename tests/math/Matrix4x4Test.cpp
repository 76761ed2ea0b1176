/*
 * Checks 4x4 matrices: storage order, composition, inversion and the projection and look-at
 * builders. Vectors are columns, so in a product the rightmost matrix acts first. Results are
 * mostly tested by sending points through a matrix and comparing where they land, which does not
 * depend on the layout of the elements.
 */
#include "engine/math/Matrix4x4.h"

#include "tests/math/MathExpect.h"

#include <cmath>
#include <gtest/gtest.h>

namespace engine {
namespace {

using test::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& actual, const Matrix4x4& expected, float tolerance) {
    // Stops at the first element that is out of tolerance. A tolerance of 0 demands equal
    // elements.
    for (int i = 0; i < 16; ++i)
        if (std::fabs(actual.m[i] - expected.m[i]) > tolerance)
            return ::testing::AssertionFailure()
                   << actual.ToString() << " differs from " << expected.ToString();
    return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // The element at (row, column) is m[column * 4 + row], so the translation in column 3 fills
    // elements 12 to 14.
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    Matrix4x4 m;
    m(1, 2) = 5.0f;
    EXPECT_EQ(m.m[2 * 4 + 1], 5.0f);
    EXPECT_EQ(m.Transpose()(2, 1), 5.0f);
}

TEST(Matrix4x4Test, TrsScalesThenRotatesThenTranslates) {
    Vector3 position(1, -2, 3);
    Quaternion rotation = Quaternion::Euler(20, -75, 130);
    Vector3 scale(2, 0.5f, -3);
    Matrix4x4 m = Matrix4x4::TRS(position, rotation, scale);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -4, 2}};
    for (Vector3 p : points) {
        // The same transform done step by step. Points get the translation, while MultiplyVector
        // leaves it out.
        Vector3 expected = position + rotation * Vector3::Scale(scale, p);
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected, 1e-5f));
        EXPECT_TRUE(Near(m.MultiplyPoint(p), expected, 1e-5f));
        EXPECT_TRUE(Near(m.MultiplyVector(p), rotation * Vector3::Scale(scale, p), 1e-5f));
    }
    EXPECT_TRUE(NearMatrix(
        m, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale(scale), 1e-6f));
    EXPECT_TRUE(
        Near(Matrix4x4::Rotate(rotation).MultiplyVector(Vector3::Forward()), rotation * Vector3::Forward()));
}

TEST(Matrix4x4Test, InverseUndoesGeneralMatrices) {
    Matrix4x4 trs = Matrix4x4::TRS({4, 5, -6}, Quaternion::Euler(33, 12, -80), {1.5f, 2, 0.25f});
    Matrix4x4 general;
    // A matrix whose last row is not (0, 0, 0, 1), like that of the projection, so an inverse made
    // only for affine transforms would not pass.
    const float values[16] = {2, 1, 0, 3, -1, 4, 2, 0, 0, 5, -3, 1, 7, 0, 1, 2};
    for (int i = 0; i < 16; ++i)
        general.m[i] = values[i];
    Matrix4x4 projection = Matrix4x4::Perspective(60, 1.5f, 0.1f, 100);
    for (const Matrix4x4& m : {trs, general, projection}) {
        EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity(), 1e-5f));
        EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity(), 1e-5f));
    }
    EXPECT_NEAR(general.Determinant(), 360.0f, 1e-3f);
    // Rotation and translation do not change volume, so only the three scales count: 0.75.
    EXPECT_NEAR(trs.Determinant(), 1.5f * 2 * 0.25f, 1e-5f);
}

TEST(Matrix4x4Test, SingularMatricesInvertToZero) {
    // Scaling y by 0 makes the determinant 0, so there is no inverse and zeros are returned.
    Matrix4x4 flat = Matrix4x4::Scale({1, 0, 1});
    EXPECT_TRUE(NearMatrix(flat.Inverse(), Matrix4x4::Zero(), 0.0f));
}

TEST(Matrix4x4Test, PerspectiveMapsTheFrustumToTheClipCube) {
    Matrix4x4 p = Matrix4x4::Perspective(90, 2.0f, 1.0f, 10.0f);
    // The view looks along +z; after the division by w the near plane is at -1 and the far plane
    // at 1.
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, 1}), {0, 0, -1}));
    EXPECT_TRUE(Near(p.MultiplyPoint({0, 0, 10}), {0, 0, 1}));
    // At 90 degrees the top edge at depth z is at y = z; the side edge at x = aspect * z.
    EXPECT_TRUE(Near(p.MultiplyPoint({10, 5, 5}), {1, 1, p.MultiplyPoint({0, 0, 5}).z}));
    EXPECT_EQ((p * Vector4(1, 2, 7, 1)).w, 7.0f); // clip w is the view depth
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheClipCube) {
    Matrix4x4 o = Matrix4x4::Ortho(-4, 2, -1, 3, 0.5f, 10.5f);
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -1, 0.5f}), {-1, -1, -1}));
    EXPECT_TRUE(Near(o.MultiplyPoint({2, 3, 10.5f}), {1, 1, 1}));
    // The midpoint of each of the three ranges lands on 0.
    EXPECT_TRUE(Near(o.MultiplyPoint3x4({-1, 1, 5.5f}), {0, 0, 0}));
}

TEST(Matrix4x4Test, LookAtPlacesAnObjectFacingTheTarget) {
    Vector3 from(1, 2, 3);
    Vector3 to(4, 2, -1);
    Matrix4x4 m = Matrix4x4::LookAt(from, to, Vector3::Up());
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Zero()), from));
    // The target is (3, 0, -4) away, a distance of 5, so five units forward reach it. The matrix
    // takes object space to world space, and up stays up because both points are at the same
    // height.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3::Forward() * 5.0f), to));
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3::Up()), Vector3::Up()));
}

} // namespace
} // namespace engine
