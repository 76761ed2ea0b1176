/*
 * Registers the text label and estimates its box from line count and longest line, without
 * measuring glyphs.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

void TextMesh::Register(TypeRegistry& r) {
    RegisterTextAnchor(r);
    r.Component<TextMesh, Renderer>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("color", &TextMesh::color)
        .Field("anchor", &TextMesh::anchor);
}

// With characterSize 1 and fontSize 0 this gives 1 * 13 / 10 = 1.3; a negative fontSize also reads
// as 13.
float TextMesh::LineHeight() const {
    return characterSize * static_cast<float>(fontSize > 0 ? fontSize : 13) / 10.0f;
}

Bounds TextMesh::localBounds() const {
    // Lines start at 1, so empty text still has one line's height, with zero width.
    size_t longest = 0, lines = 1, current = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    float h = LineHeight();
    Vector3 size(static_cast<float>(longest) * h * 0.5f, static_cast<float>(lines) * h, 0);
    int column = static_cast<int>(anchor) % 3; // 0 left, 1 centre, 2 right
    int row = static_cast<int>(anchor) / 3;    // 0 upper, 1 middle, 2 lower
    // UpperLeft gives (+width / 2, -height / 2): the box extends right and down from the origin.
    Vector3 center((1 - column) * size.x * 0.5f, (row - 1) * size.y * 0.5f, 0);
    return Bounds(center, size);
}

} // namespace engine
