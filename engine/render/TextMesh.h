#pragma once
// A 3D text label: text drawn in the object's xy plane, facing -z, placed by its anchor at the object's
// origin. Lines are separated by "\n". The size on screen comes from `characterSize` times `fontSize`:
// a line is characterSize * fontSize / 10 metres high (fontSize 0 reads as 13), and each character is
// taken as half a line high wide for the bounds.

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

#include <string>

namespace engine {

class TypeRegistry;

class TextMesh : public Renderer {
public:
    static void Register(TypeRegistry& registry);

    std::string text;
    /// Font size in points; 0 for the default (13).
    int fontSize = 0;
    /// Scales the whole text; above 0.
    float characterSize = 1;
    Color color = Color::White();
    /// Which point of the text's box sits at the object's origin.
    TextAnchor anchor = TextAnchor::UpperLeft;

    /// Height of one line in metres.
    float LineHeight() const;
    Bounds localBounds() const override;
};

} // namespace engine
