// Text sizes as the interface font measures them, and what they do to layouts.

#include "engine/ui/UiText.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Checks text measurement against known glyph advances, then how the measured sizes drive
// wrapping, fitted heights and stacked columns. Expected values are worked out in font units and
// scaled by font size / 2048. Text or style is changed first and a frame is run before sizes or
// lines are read, since wrapping depends on the laid-out width. The exact figures need the real
// font; the last test covers the estimates used when the file cannot be read.
class UiTextTest : public ui_test::UiTest {
protected:
    UiText* MakeText(const std::string& text, int fontSize, float width) {
        GameObject* go = MakeElement("Label", MakeCanvas(), {540, 960}, {width, 10});
        auto* t = go->AddComponent<UiText>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }
};

// DejaVu Sans: 2048 units per em; ascent 1901, descent -483, no line gap; advances H 1540, e 1260,
// l 569, o 1253, space 651.
constexpr float kLineHeightPerEm = 2384.0f / 2048.0f;

TEST_F(UiTextTest, PreferredSizesComeFromTheFontMetrics) {
    // Without the font the sizes would be estimates, and every exact figure below would fail for a
    // misleading reason.
    ASSERT_TRUE(FontMetrics::Default().HasFont()) << "fonts-dejavu-core is installed by scripts/setup";
    struct Case {
        const char* text;
        int fontSize;
        float width; // font units
        int lines;
    };
    // "Hello" is 1540 + 1260 + 2 x 569 + 1253 = 5191 units, about 101.4 at size 40. With a line
    // break the width is that of the widest line, and empty text has no lines and so no height.
    const Case cases[] = {
        {"Hello", 40, 5191, 1},     {"Hello", 20, 5191, 1}, {"Hello Hello", 40, 5191 * 2 + 651, 1},
        {"Hello\nHe", 40, 5191, 2}, {"", 40, 0, 0},
    };
    // The box is far wider than any case, so only an explicit line break can start a new line.
    UiText* t = MakeText("", 40, 2000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        t->text = c.text;
        t->fontSize = c.fontSize;
        Frames(1);
        EXPECT_NEAR(t->preferredWidth(), c.width * static_cast<float>(c.fontSize) / 2048, 1e-3f);
        EXPECT_NEAR(t->preferredHeight(),
                    static_cast<float>(c.lines) * kLineHeightPerEm * static_cast<float>(c.fontSize), 1e-3f);
    }
    // Pair kerning is part of the width: "AV" is narrower than "A" and "V" apart.
    EXPECT_LT(FontMetrics::Default().MeasureWidth("AV", 40),
              FontMetrics::Default().MeasureWidth("A", 40) + FontMetrics::Default().MeasureWidth("V", 40));
}

TEST_F(UiTextTest, LinesWrapAtSpacesToTheLaidOutWidth) {
    // "Tap to" is 6513 units (127.2 at size 40); with " start" it is 233.1.
    UiText* t = MakeText("Tap to start", 40, 150);
    // The fitter sets the element's height from the text, so the rectangle's height shows the line
    // count.
    t->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Frames(1);
    EXPECT_EQ(t->Lines(), (std::vector<std::string>{"Tap to", "start"}));
    EXPECT_NEAR(Rt(&t->gameObject()).rect().height, 2 * kLineHeightPerEm * 40, 1e-3f);

    t->lineSpacing = 1.5f;
    Frames(1);
    // The spacing applies to the step between lines and not to the first one: 1 + 1.5 = 2.5 line
    // heights, about 116.4.
    EXPECT_NEAR(Rt(&t->gameObject()).rect().height, 2.5f * kLineHeightPerEm * 40, 1e-3f);

    t->horizontalOverflow = UiText::HorizontalWrapMode::Overflow;
    Frames(1);
    EXPECT_EQ(t->Lines(), (std::vector<std::string>{"Tap to start"}));

    // A word wider than the box is broken between characters.
    EXPECT_EQ(FontMetrics::Default().BreakLines("Hello", 40, true, 60),
              (std::vector<std::string>{"He", "llo"}));
}

TEST_F(UiTextTest, AColumnOfTextsTakesTheirWrappedHeights) {
    GameObject* column = MakeElement("Column", MakeCanvas(), {540, 960}, {150, 1000});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // Keeps the group from sharing out the spare height, so each row is just as tall as its
    // wrapped text.
    group->childForceExpandHeight = false;
    std::vector<UiText*> texts;
    for (const char* s : {"Tap to start", "Hello", "Tap to start Tap to start"}) {
        GameObject* go = MakeElement(s, column);
        auto* t = go->AddComponent<UiText>();
        t->text = s;
        t->fontSize = 40;
        texts.push_back(t);
    }
    Frames(1);
    const float line = kLineHeightPerEm * 40;
    // At a width of 150 "start Tap" does not fit on one line either, so the longest text breaks
    // into "Tap to", "start", "Tap to", "start".
    const int lines[] = {2, 1, 4};
    // The column's top edge: its centre at 960 plus half its height of 1000. Each text must start
    // where the one before it ended.
    float top = 1460;
    for (size_t i = 0; i < texts.size(); ++i) {
        const Rect r = Rt(&texts[i]->gameObject()).rect();
        EXPECT_NEAR(r.height, static_cast<float>(lines[i]) * line, 1e-3f) << i;
        EXPECT_NEAR(r.yMax(), top, 1e-3f) << i;
        // The texts were made 100 wide; the group widens them to the column, and the wrapping has
        // to use that width.
        EXPECT_EQ(r.width, 150);
        top -= r.height;
    }
}

TEST_F(UiTextTest, WithoutTheFontFileOneErrorIsLoggedAndSizesAreEstimated) {
    FontMetrics missing("/nonexistent/font.ttf");
    EXPECT_FALSE(missing.HasFont());
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("Cannot read the interface font /nonexistent/font.ttf", LogLevel::Error));
    // The estimate comes to 0.6 of the font size per character here, 4 x 6 = 24, and 1.2 of it per
    // line.
    EXPECT_FLOAT_EQ(missing.MeasureWidth("abcd", 10), 24);
    EXPECT_FLOAT_EQ(missing.LineHeight(10), 12);
    // At 6 a character "ab" takes 12 and fits in 15, while "ab cd" would take 30.
    EXPECT_EQ(missing.BreakLines("ab cd", 10, true, 15), (std::vector<std::string>{"ab", "cd"}));
    // Still one: measuring with the missing font must not log the error again.
    EXPECT_EQ(log.ErrorCount(), 1);
}

} // namespace
