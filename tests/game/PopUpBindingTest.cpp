// A pop-up shown from a content file: the button's bound call carries the two texts ShowPopup takes.

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "tests/game/GameTest.h"

#include <gtest/gtest.h>

namespace {

// A screen with a hidden pop-up (title and body texts) and a button bound to show it. `call` is the
// button's bound call to the pop-up's ShowPopup.
std::string Screen(const std::string& call) {
    // The text is cut in two so that `call` lands as the only entry of onClick. PopUp is
    // children[0] and Retry children[1], with the Button as its components[0], which gives the
    // path objects[0].children[1].components[0].fields.onClick[0] that the errors name. The
    // pop-up's alpha starts at 0 so that showing it can be seen, and its fields refer to the ids
    // title and body before these appear further down.
    return R"({"objects": [{"name": "Screen", "children": [
      {"name": "PopUp", "id": "popup", "components": [
        {"type": "CanvasGroup", "fields": {"alpha": 0}},
        {"type": "PopUp", "id": "pop", "fields": {"titleText": {"ref": "title"}, "bodyText": {"ref": "body"}}}],
       "children": [
        {"name": "Title", "components": [{"type": "Text", "id": "title"}]},
        {"name": "Body", "components": [{"type": "Text", "id": "body"}]}]},
      {"name": "Retry", "components": [{"type": "Button", "fields": {"onClick": [)" +
           call + R"(]}}]}]}]})";
}

class PopUpBinding : public testing_support::GameTest {
protected:
    // Reads content with the fixture's type table, which has to know the PopUp and Button
    // components named in the JSON.
    engine::ContentLibrary library{types};
};

TEST_F(PopUpBinding, AButtonBoundWithTwoTextsShowsThePopUpWithThem) {
    auto tree = library.ParseTemplate(Screen(R"({"target": {"ref": "pop"}, "method": "ShowPopup",
                   "arguments": ["Cannot load", "Check the connection, then try again."]})"),
                                      "screens/Offline");
    // The test stops here on failure because the tree is used below; the log lines tell why
    // parsing failed.
    ASSERT_TRUE(tree) << testing::PrintToString(log.Lines());
    engine::GameObject* screen = tree->Instantiate();
    ASSERT_TRUE(screen);
    Frames(1);
    // Invoking onClick directly takes the place of a click, so no pointer position or layout
    // matters.
    engine::Engine::Find("Screen/Retry")->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(engine::Engine::Find("Screen/PopUp/Title")->GetComponent<engine::UiText>()->text,
              "Cannot load");
    EXPECT_EQ(engine::Engine::Find("Screen/PopUp/Body")->GetComponent<engine::UiText>()->text,
              "Check the connection, then try again.");
    // The content sets alpha to 0, so a 1 here shows that the bound call reached the pop-up.
    EXPECT_EQ(engine::Engine::Find("Screen/PopUp")->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(PopUpBinding, ABoundCallWhoseArgumentsDoNotFitTheMethodIsRefusedNamingTheFileAndPath) {
    struct Bad {
        const char* call;
        const char* message; // after "<file>: objects[0].children[1].components[0].fields.onClick[0]"
    };
    // Each message starts with the rest of the path: the key at fault, an item such as
    // .arguments[1] for the 3 given as the second text, or a bare colon when no argument key was
    // written. HidePopup takes nothing, and even an empty list is refused.
    const Bad cases[] = {
        {R"({"target": {"ref": "pop"}, "method": "ShowPopup", "argument": "Cannot load"})",
         ".argument: method \"ShowPopup\" takes 2 arguments (a text argument, a text argument): give "
         "\"arguments\": [...]"},
        {R"({"target": {"ref": "pop"}, "method": "ShowPopup", "arguments": ["Cannot load"]})",
         ".arguments: method \"ShowPopup\" takes 2 arguments (a text argument, a text argument), not 1"},
        {R"({"target": {"ref": "pop"}, "method": "ShowPopup", "arguments": ["Cannot load", 3]})",
         ".arguments[1]: expected a text, got 3"},
        {R"({"target": {"ref": "pop"}, "method": "ShowPopup"})",
         ": method \"ShowPopup\" takes 2 arguments (a text argument, a text argument): give \"arguments\": "
         "[...]"},
        {R"({"target": {"ref": "pop"}, "method": "ShowPopup", "dynamic": true})",
         ".dynamic: method \"ShowPopup\" takes 2 arguments (a text argument, a text argument); only a method "
         "of one argument takes the event's own"},
        {R"({"target": {"ref": "pop"}, "method": "HidePopup", "arguments": []})",
         ".arguments: method \"HidePopup\" takes no argument"},
    };
    for (const Bad& bad : cases) {
        SCOPED_TRACE(bad.call);
        // Errors of the previous case must go, or the count of one below would fail from the
        // second case on.
        log.Clear();
        // The call is refused while parsing, before anything is instantiated or clicked.
        EXPECT_FALSE(library.ParseTemplate(Screen(bad.call), "screens/Bad"));
        ASSERT_EQ(log.ErrorCount(), 1) << testing::PrintToString(log.Lines());
        EXPECT_TRUE(log.Contains(library.FileOf("screens/Bad") +
                                     ": objects[0].children[1].components[0].fields.onClick[0]" + bad.message,
                                 engine::LogLevel::Error))
            << testing::PrintToString(log.Lines());
    }
}

} // namespace
