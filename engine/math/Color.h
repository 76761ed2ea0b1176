#pragma once
// A linear RGBA colour of floats. Components are nominally 0..1, but values above 1 (HDR intensities) and
// below 0 are kept as they are; nothing clamps except Lerp's t.

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <string>

namespace engine {

struct Color {
    /// Linear components; all zero (transparent black) by default.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    /// Transparent black.
    constexpr Color() = default;
    /// Opaque unless `a` is given.
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}
    /// (x, y, z, w) as (r, g, b, a).
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    /// Named opaque colours (Clear excepted) with components 0, 0.5 or 1.
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Color White() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f}; }
    /// Transparent black.
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Perceived brightness, 0.299 r + 0.587 g + 0.114 b (alpha ignored).
    float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    /// The largest of r, g and b.
    float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    /// "RGBA(r, g, b, a)" with each value in shortest round-trip text.
    std::string ToString() const;

    /// a + (b - a) * t per component with t clamped to [0, 1].
    static Color Lerp(Color a, Color b, float t);
    static Color LerpUnclamped(Color a, Color b, float t);

    /// Component-wise sum and difference, alpha included; results are not clamped.
    friend constexpr Color operator+(Color p, Color q) {
        return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
    }
    friend constexpr Color operator-(Color p, Color q) {
        return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
    }
    /// Component-wise product (tinting).
    friend constexpr Color operator*(Color p, Color q) {
        return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
    }
    /// Scales all four components, alpha included.
    friend constexpr Color operator*(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator*(float s, Color c) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
    friend constexpr Color operator/(Color c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
    /// Approximate: true when the squared difference of the four components is below 1e-10.
    friend bool operator==(Color p, Color q) { return static_cast<Vector4>(p) == static_cast<Vector4>(q); }
};

} // namespace engine
