#pragma once
// A text label: the interface's text graphic, registered for content as "Text" (the core's string
// helpers are engine::TextFormat, so "Text" names this one thing). Sizes come from the metrics of the
// interface font (see FontMetrics) at fontSize canvas units per em.
//   preferredWidth   the widest line with no wrapping (only '\n' breaks lines)
//   preferredHeight  the height of the lines shown at the laid-out width: with horizontalOverflow
//                    Wrap, lines break at spaces to fit that width; the first line is one line height
//                    high, each further one lineSpacing line heights; 0 for an empty text
// Like every graphic it is a raycast target by default.

#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"

#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class UiText : public Graphic {
public:
    static void Register(TypeRegistry& registry);
    UiText();

    enum class HorizontalWrapMode { Wrap, Overflow };
    enum class VerticalWrapMode { Truncate, Overflow };

    /// UTF-8; '\n' starts a new line.
    std::string text;
    /// Canvas units per em.
    int fontSize = 14;
    /// Where the block of lines sits in the rectangle.
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Wrap: break lines to the rectangle's width. Overflow: run past it.
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    /// Truncate: lines below the rectangle are not drawn. Overflow: they are.
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    /// Line distance as a multiple of the font's line height.
    float lineSpacing = 1;

    void SetText(const std::string& value) { text = value; }

    /// Canvas units; see the top of this file.
    float preferredWidth() const;
    /// Canvas units at the width of the last layout.
    float preferredHeight() const;
    /// Canvas units with the lines broken for a rectangle `width` units wide.
    float PreferredHeightFor(float width) const;
    /// The lines shown at the width of the last layout.
    std::vector<std::string> Lines() const;

    LayoutSize LayoutInput(int axis) const override;

private:
    std::vector<std::string> LinesFor(float width) const;

    // Measurements are kept until an input changes, since the layout asks every frame.
    mutable std::string widthText_;
    mutable int widthFontSize_ = -1;
    mutable float width_ = 0;
    mutable std::string heightText_;
    mutable int heightFontSize_ = -1;
    mutable float heightSpacing_ = 0, heightWidth_ = 0;
    mutable HorizontalWrapMode heightWrap_ = HorizontalWrapMode::Wrap;
    mutable float height_ = 0;
};

} // namespace engine
