// Text input fields: typing, filtering, and the keyboard while selected.

#include "engine/ui/InputField.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// Drives a text field both by direct calls and by fed keyboard input, and checks the stored text,
// the text shown, the callbacks raised and the caret. The constructor builds a box with a text and
// a placeholder child, wires both into the field and adds listeners that log each changed and each
// finished text. Fed input takes effect when a frame runs, so the tests feed, run frames and then
// check.
class InputFieldTest : public ui_test::UiTest {
protected:
    InputFieldTest() {
        GameObject* box = MakeImage("Field", MakeCanvas(), {540, 960}, {600, 80});
        field = box->AddComponent<InputField>();
        GameObject* textObject = MakeElement("Text", box);
        GameObject* hintObject = MakeElement("Placeholder", box);
        text = textObject->AddComponent<UiText>();
        hint = hintObject->AddComponent<UiText>();
        field->textComponent = text;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](std::string s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](std::string s) { ends.push_back(s); });
    }
    InputField* field;
    UiText* text;
    UiText* hint;
    std::vector<std::string> changes, ends;
};

TEST_F(InputFieldTest, TypingRaisesTheChangeForEachCharacterAndShowsTheText) {
    EXPECT_TRUE(hint->enabled());
    field->Type("héy");
    // The é takes two bytes in UTF-8 but makes one change, so no half character is reported.
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hé", "héy"}));
    EXPECT_EQ(text->text, "héy");
    EXPECT_FALSE(hint->enabled());
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->enabled());
    field->SetText("ok");
    field->SetText("ok");
    // Three typed characters and one SetText make 4: the silent clear adds nothing, nor does
    // setting the same text again.
    EXPECT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes.back(), "ok");
}

TEST_F(InputFieldTest, TheContentTypeAndLimitDropCharacters) {
    using Type = InputField::ContentType;
    struct Case {
        Type type;
        int limit;
        const char* typed;
        const char* kept;
        const char* shown;
    };
    // A limit of 0 means none. A minus counts only at the start, and a decimal point or @ only
    // once. The password is stored as typed and masked only in what is shown.
    const Case cases[] = {
        {Type::Standard, 0, "any text!", "any text!", "any text!"},
        {Type::Standard, 3, "abcdef", "abc", "abc"},
        {Type::IntegerNumber, 0, "-12a-3", "-123", "-123"},
        {Type::DecimalNumber, 0, "1.2.3", "1.23", "1.23"},
        {Type::Alphanumeric, 0, "a_b 9", "ab9", "ab9"},
        {Type::EmailAddress, 0, "me @x@y.org", "me@xy.org", "me@xy.org"},
        {Type::Password, 0, "s3cret", "s3cret", "******"},
    };
    for (const Case& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Typing adds to the text already there, so each case starts empty.
        field->SetTextWithoutNotify("");
        field->Type(c.typed);
        EXPECT_EQ(field->text(), c.kept) << c.typed;
        EXPECT_EQ(text->text, c.shown) << c.typed;
    }
}

TEST_F(InputFieldTest, ThePressedFieldTakesTheKeyboardUntilReturn) {
    Frames(1);
    Input::Feed().Text("ignored"); // not focused yet
    Frames(1);
    TapOn(field->gameObject());
    EXPECT_TRUE(field->isFocused());
    Input::Feed().Text("hi!");
    Frames(1);
    Input::Feed().KeyDown("backspace");
    Frames(1);
    EXPECT_EQ(field->text(), "hi");
    Input::Feed().KeyDown("return");
    Frames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"hi"}));
    Input::Feed().Text("x");
    Frames(1);
    EXPECT_EQ(field->text(), "hi");
    // The backspace raises a change of its own, which is the second "hi". The text fed before the
    // tap and after return leaves no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi!", "hi"}));
}

TEST_F(InputFieldTest, TheCaretStandsAfterTheTextAndBlinksWhileTheFieldTakesTyping) {
    Rt(&text->gameObject()).anchoredPosition = {300, 40}; // fills the field
    Rt(&text->gameObject()).sizeDelta = {600, 80};
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleLeft;
    text->color = Color(0.9f, 0.8f, 0.7f, 1);
    Frames(1);
    EXPECT_EQ(field->caret(), nullptr); // not selected: no caret

    TapOn(field->gameObject());
    Input::Feed().Text("Hi");
    Frames(2);
    Image* caret = field->caret();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->isActiveAndEnabled());
    EXPECT_FALSE(caret->raycastTarget);
    EXPECT_EQ(caret->color, text->color);
    const FontMetrics& metrics = FontMetrics::Default();
    const Rect box = Rt(&text->gameObject()).rect();
    const Rect bar = Rt(&caret->gameObject()).rect();
    // With left alignment the bar starts where the two typed letters end, measured at the text's
    // own font size of 40.
    EXPECT_NEAR(bar.x, box.x + metrics.MeasureWidth("Hi", 40), 0.5f);
    EXPECT_NEAR(bar.center().y, box.center().y, 0.5f);
    EXPECT_NEAR(bar.height, metrics.LineHeight(40), 0.5f);
    EXPECT_NEAR(bar.width, field->caretWidth, 0.01f);

    Frames(36); // 0.6 s after the last change: past half of a blink (0.85 a second)
    EXPECT_FALSE(caret->enabled());
    // A whole blink lasts 1 / 0.85 = 1.18 s and 72 frames are 1.2 s, so the caret is on again.
    Frames(36);
    EXPECT_TRUE(caret->enabled());
    Input::Feed().KeyDown("return");
    Frames(1);
    // The caret was on a frame ago, so it is the end of editing that hides it, not the blink.
    EXPECT_FALSE(caret->enabled());
}

TEST_F(InputFieldTest, TheCaretOfAnEmptyFieldStandsWhereTheAlignmentStartsTheText) {
    Rt(&text->gameObject()).anchoredPosition = {300, 40};
    Rt(&text->gameObject()).sizeDelta = {600, 80};
    for (TextAnchor anchor : {TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::UpperRight}) {
        text->alignment = anchor;
        field->ActivateInputField();
        Frames(2);
        ASSERT_NE(field->caret(), nullptr);
        const Rect box = Rt(&text->gameObject()).rect();
        const Rect bar = Rt(&field->caret()->gameObject()).rect();
        // The bar's left edge sits at the start or the middle of the box. For right alignment it
        // moves in by its own width, so that the bar ends at the box's edge.
        const float expected = anchor == TextAnchor::MiddleLeft     ? box.x
                               : anchor == TextAnchor::MiddleCenter ? box.center().x
                                                                    : box.xMax() - field->caretWidth;
        EXPECT_NEAR(bar.x, expected, 0.5f) << static_cast<int>(anchor);
        if (anchor == TextAnchor::UpperRight) {
            EXPECT_NEAR(bar.yMax(), box.yMax(), 0.5f);
        }
    }
}

} // namespace
