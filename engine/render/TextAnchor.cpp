/*
 * Registers the nine anchor values, pairing each name with its enumerator explicitly. The numeric
 * order of the enum still matters elsewhere, since AnchorFraction and TextMesh::localBounds split
 * the value into row and column by 3.
 */
#include "engine/render/TextAnchor.h"

#include "engine/core/TypeRegistry.h"

namespace engine {

void RegisterTextAnchor(TypeRegistry& r) {
    r.Enum<TextAnchor>("TextAnchor")
        .Value("UpperLeft", TextAnchor::UpperLeft)
        .Value("UpperCenter", TextAnchor::UpperCenter)
        .Value("UpperRight", TextAnchor::UpperRight)
        .Value("MiddleLeft", TextAnchor::MiddleLeft)
        .Value("MiddleCenter", TextAnchor::MiddleCenter)
        .Value("MiddleRight", TextAnchor::MiddleRight)
        .Value("LowerLeft", TextAnchor::LowerLeft)
        .Value("LowerCenter", TextAnchor::LowerCenter)
        .Value("LowerRight", TextAnchor::LowerRight);
}

} // namespace engine
