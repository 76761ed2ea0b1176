/*
 * Formats colours through FloatText and blends them, the clamped blend only limiting t before
 * calling the unclamped one.
 */
#include "engine/math/Color.h"

#include "engine/math/FloatText.h"

namespace engine {

std::string Color::ToString() const {
    return FloatText::Tuple("RGBA", {r, g, b, a});
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return a + (b - a) * t;
}

} // namespace engine
