#pragma once
// A 4x4 float matrix for transforms and projections. Storage is column-major: element (row, col) is
// m[col * 4 + row], so each column is four consecutive floats. Points are column vectors multiplied on the
// right (M * p), so A * B applies B first.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

struct Matrix4x4 {
    /// Column-major elements; all zero by default (see Identity()).
    float m[16] = {};

    /// Element at `row`, `col`, both 0..3 (unchecked).
    float operator()(int row, int col) const { return m[col * 4 + row]; }
    float& operator()(int row, int col) { return m[col * 4 + row]; }

    /// The identity and the all-zero matrix.
    static Matrix4x4 Identity();
    static Matrix4x4 Zero() { return {}; }

    /// Column `index` (0..3); column 3 holds the translation of an affine transform.
    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);
    /// The translation part (column 3).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    /// Determinant, computed in double and rounded to float.
    float Determinant() const;
    /// The inverse, or the zero matrix when this one is singular (determinant 0).
    Matrix4x4 Inverse() const;
    Matrix4x4 Transpose() const;

    /// Full transform with the perspective divide by the resulting w (as for projection matrices);
    /// a zero w gives infinities.
    Vector3 MultiplyPoint(Vector3 point) const;
    /// Affine transform of a point (translation applied, bottom row ignored); faster than MultiplyPoint.
    Vector3 MultiplyPoint3x4(Vector3 point) const;
    /// Transform of a direction: the upper 3x3 only, no translation.
    Vector3 MultiplyVector(Vector3 vector) const;

    /// Translation, then rotation, then scale as one matrix: M * p = position + rotation * (scale * p).
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    /// The rotation matrix of the unit quaternion `q`.
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vector3 scale);
    /// Perspective projection for this left-handed space: the camera looks along +z and clip w = view z.
    /// `fovY` is the full vertical field of view in degrees, `aspect` width / height. Depth maps near to
    /// -1 and far to +1 in normalised device coordinates.
    static Matrix4x4 Perspective(float fovY, float aspect, float zNear, float zFar);
    /// Orthographic projection mapping the box to [-1, 1] on each axis, near to -1 and far to +1, camera
    /// looking along +z.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    /// Object-to-world transform placed at `from` and facing `to` (+z towards it, +y as close to `up` as
    /// possible, as Quaternion::LookRotation). Not a view matrix: invert it for that.
    static Matrix4x4 LookAt(Vector3 from, Vector3 to, Vector3 up);

    /// "((m00, m01, m02, m03), (m10, ...), ...)": rows, each value in shortest round-trip text.
    std::string ToString() const;

    /// Matrix product (a after b) and matrix times column vector.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
};

} // namespace engine
