/*
 * Measures a label for the layout and breaks its text into the lines to draw. Width and height are
 * each cached beside copies of the inputs they came from, so public fields can be changed directly
 * and the next query notices. Height and drawn lines both come from LinesFor, which keeps them in
 * agreement for a given width.
 */
#include "engine/ui/UiText.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

void UiText::Register(TypeRegistry& r) {
    r.Enum<HorizontalWrapMode>("Text.HorizontalWrapMode")
        .Value("Wrap", HorizontalWrapMode::Wrap)
        .Value("Overflow", HorizontalWrapMode::Overflow);
    r.Enum<VerticalWrapMode>("Text.VerticalWrapMode")
        .Value("Truncate", VerticalWrapMode::Truncate)
        .Value("Overflow", VerticalWrapMode::Overflow);
    r.Component<UiText, Graphic>("Text")
        .Field("text", &UiText::text)
        .Field("fontSize", &UiText::fontSize)
        .Field("alignment", &UiText::alignment)
        .Field("horizontalOverflow", &UiText::horizontalOverflow)
        .Field("verticalOverflow", &UiText::verticalOverflow)
        .Field("lineSpacing", &UiText::lineSpacing)
        .Method("SetText", &UiText::SetText);
}

UiText::UiText() {
    color = Color(0.196f, 0.196f, 0.196f, 1);
}

float UiText::preferredWidth() const {
    // The stored size starts at -1, so a label at the default size is measured on its first query
    // even when its text is empty.
    if (widthFontSize_ != fontSize || widthText_ != text) {
        float widest = 0;
        for (const std::string& line :
             FontMetrics::Default().BreakLines(text, static_cast<float>(fontSize), false, 0))
            widest =
                std::max(widest, FontMetrics::Default().MeasureWidth(line, static_cast<float>(fontSize)));
        widthText_ = text;
        widthFontSize_ = fontSize;
        width_ = widest;
    }
    return width_;
}

std::vector<std::string> UiText::LinesFor(float width) const {
    return FontMetrics::Default().BreakLines(text, static_cast<float>(fontSize),
                                             horizontalOverflow == HorizontalWrapMode::Wrap, width);
}

float UiText::PreferredHeightFor(float width) const {
    // Only one width is remembered, so alternating between two widths measures every time.
    if (heightFontSize_ != fontSize || heightSpacing_ != lineSpacing || heightWidth_ != width ||
        heightWrap_ != horizontalOverflow || heightText_ != text) {
        const size_t lines = LinesFor(width).size();
        const float lineHeight = FontMetrics::Default().LineHeight(static_cast<float>(fontSize));
        // Three lines of height 20 at spacing 1.5 give 20 * (1 + 2 * 1.5) = 80. Zero lines are
        // handled apart because the unsigned lines - 1 would wrap.
        height_ = lines == 0 ? 0 : lineHeight * (1 + static_cast<float>(lines - 1) * lineSpacing);
        heightText_ = text;
        heightFontSize_ = fontSize;
        heightSpacing_ = lineSpacing;
        heightWidth_ = width;
        heightWrap_ = horizontalOverflow;
    }
    return height_;
}

float UiText::preferredHeight() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    return PreferredHeightFor(rt ? rt->size().x : 0);
}

std::vector<std::string> UiText::Lines() const {
    const RectTransform* rt = gameObject().GetComponent<RectTransform>();
    return LinesFor(rt ? rt->size().x : 0);
}

// The height is taken at the rectangle's present width, so the horizontal axis must be laid out
// before axis 1 is asked for a current answer.
LayoutSize UiText::LayoutInput(int axis) const {
    return {0, axis == 0 ? preferredWidth() : preferredHeight(), -1};
}

} // namespace engine
