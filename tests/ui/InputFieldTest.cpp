// Text input fields: typing, filtering, and the keyboard while selected.

#include "engine/ui/InputField.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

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
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hé", "héy"}));
    EXPECT_EQ(text->text, "héy");
    EXPECT_FALSE(hint->enabled());
    field->SetTextWithoutNotify("");
    EXPECT_TRUE(hint->enabled());
    field->SetText("ok");
    field->SetText("ok");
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
    EXPECT_EQ(changes, (std::vector<std::string>{"h", "hi", "hi!", "hi"}));
}

} // namespace
