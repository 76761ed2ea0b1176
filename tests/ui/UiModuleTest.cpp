// Screens authored as content files: every interface component is made by its type name, its fields
// set by name, and its events bound to methods.

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiTest.h"

using namespace engine;

namespace {

// A menu screen in the content format, which the first test parses, instantiates, lays out and
// presses. The column stacks a title and a button by their preferred heights, and the button's
// onClick refers by id to a game object and to a component elsewhere in the tree. The second test
// skips the content format and makes each listed component straight from the type registry. Both
// finish by checking that no error was logged.
const char* const kMenu = R"({
  "objects": [ {
    "name": "Menu",
    "components": [
      { "type": "RectTransform" },
      { "type": "Canvas", "fields": { "sortingOrder": 2 } },
      { "type": "CanvasScaler", "fields": { "referenceResolution": [540, 960] } }
    ],
    "children": [
      { "name": "Column",
        "components": [
          { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] } },
          { "type": "VerticalLayoutGroup", "fields": {
              "padding": { "left": 20, "right": 20, "top": 40, "bottom": 0 }, "spacing": 10,
              "childForceExpandHeight": false, "childAlignment": "UpperCenter" } }
        ],
        "children": [
          { "name": "Title", "components": [
              { "type": "RectTransform" },
              { "type": "Text", "fields": { "text": "Grimsholt", "fontSize": 40, "alignment": "MiddleCenter" } },
              { "type": "LayoutElement", "fields": { "preferredHeight": 80 } } ] },
          { "name": "Start", "components": [
              { "type": "RectTransform" },
              { "type": "Image", "fields": { "color": "#336699FF" } },
              { "type": "Button", "fields": { "onClick": [
                  { "target": { "ref": "panel" }, "method": "SetActive", "argument": false },
                  { "target": { "ref": "label" }, "method": "SetText", "argument": "Started" } ] } },
              { "type": "LayoutElement", "fields": { "preferredHeight": 100 } } ] }
        ] },
      { "name": "Panel", "id": "panel",
        "components": [ { "type": "RectTransform" }, { "type": "CanvasGroup", "fields": { "alpha": 0.5 } } ],
        "children": [ { "name": "Label", "components": [ { "type": "RectTransform" }, { "type": "Text", "id": "label" } ] } ] }
    ]
  } ]
})";

class UiModuleTest : public ui_test::UiTest {};

TEST_F(UiModuleTest, AnAuthoredScreenIsLaidOutAndItsButtonRunsItsBoundCalls) {
    ContentLibrary library{types};
    auto tree = library.ParseTemplate(kMenu, "screens/Menu");
    // The parser reports its reasons to the log, so the lines are printed on failure; the test
    // stops here because `tree` is used next.
    ASSERT_TRUE(tree) << testing::PrintToString(log.Lines());
    GameObject* menu = tree->Instantiate();
    ASSERT_TRUE(menu);
    // The button needs a laid-out rectangle before it can be tapped, as TapOn finds its target
    // from the screen centre.
    Frames(1);

    // The canvas is 540 x 960 units, two pixels each; the column starts 40 units below the top.
    GameObject* start = Engine::Find("Menu/Column/Start");
    ASSERT_TRUE(start);
    // Downwards from the top come the padding of 40, the title's 80, the spacing of 10 and the
    // button's own 100, leaving y = 730. The width is 540 less 20 of padding on each side.
    EXPECT_EQ(Rt(start).rect(), Rect(20, 960 - 40 - 80 - 10 - 100, 500, 100));
    // The centre is (270, 730 + 50) in canvas units, doubled into pixels.
    EXPECT_EQ(UiQuery::CenterOnScreen(*start), Vector2(540, 2 * 780));

    TapOn(*start);
    // Engine::Find passes over inactive objects, so null here shows that the first bound call,
    // SetActive with false, has run.
    EXPECT_EQ(Engine::Find("Menu/Panel"), nullptr); // deactivated
    // The label sits under the panel that was just deactivated, so it is reached through the
    // menu's own transform, which still finds inactive children.
    Transform* label = menu->transform().Find("Panel/Label");
    ASSERT_TRUE(label);
    // The second bound call took effect although the first had already switched off the label's
    // parent. The content name "Text" stands for the UiText class.
    EXPECT_EQ(label->gameObject().GetComponent<UiText>()->text, "Started");
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

TEST_F(UiModuleTest, EveryComponentCanBeMadeByItsTypeName) {
    // The list is kept by hand: a newly registered component is covered here only once its type
    // name is added. These are the names content files use, so renaming one breaks the screens
    // that mention it.
    const char* const names[] = {"RectTransform",
                                 "Canvas",
                                 "CanvasScaler",
                                 "CanvasGroup",
                                 "Image",
                                 "RawImage",
                                 "Text",
                                 "RectMask",
                                 "Button",
                                 "Toggle",
                                 "Slider",
                                 "InputField",
                                 "ScrollRect",
                                 "LayoutElement",
                                 "VerticalLayoutGroup",
                                 "HorizontalLayoutGroup",
                                 "GridLayoutGroup",
                                 "ContentSizeFitter",
                                 "RatioFitter",
                                 "Selectable"};
    // All the components go on one object, so they must also tolerate each other, including
    // several layout groups side by side.
    GameObject* go = GameObject::Create("Everything");
    for (const char* name : names) {
        const TypeInfo* type = types.Find(name);
        // Stops the test on an unknown name, as `type` is dereferenced on the next line.
        ASSERT_TRUE(type) << name;
        ASSERT_TRUE(type->CanCreate()) << name;
        EXPECT_TRUE(go->AddComponent(*type)) << name;
    }
    // However many interface components join it, the object must keep the single RectTransform
    // added first.
    EXPECT_EQ(go->GetComponents<RectTransform>().size(), 1u);
    // Runs one frame with everything attached, so that errors raised during updates or layout
    // reach the log as well.
    Frames(1);
    EXPECT_EQ(log.ErrorCount(), 0) << testing::PrintToString(log.Lines());
}

} // namespace
