// Which element a press reaches, and which button a tap clicks.

#include "engine/ui/PointerEvents.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "tests/ui/UiTest.h"

#include <cmath>
#include <functional>
#include <map>

using namespace engine;

namespace {

// Feeds touches and mouse events to canvases of overlapping elements and checks who gets the
// click, which object is selected and how a button looks. MakeButton gives each button a listener
// that counts clicks under its name, so comparing the whole map with one entry shows both that the
// right button was clicked once and that no other was. The map is cleared before each case of a
// table that taps. Input waits in the feed until a frame runs, so the checks come after that
// frame.
class PointerEventsTest : public ui_test::UiTest {
protected:
    /// A button with an image, counting its clicks.
    Button* MakeButton(const std::string& name, GameObject* parent, Vector2 center,
                       Vector2 size = {200, 100}) {
        GameObject* go = MakeImage(name, parent, center, size);
        auto* b = go->AddComponent<Button>();
        // The name is captured by copy, since the parameter is gone by the time a click comes.
        b->onClick.AddListener([this, name] { ++clicks[name]; });
        return b;
    }
    std::map<std::string, int> clicks;
};

TEST_F(PointerEventsTest, ATapClicksTheTopmostButtonUnderTheFinger) {
    GameObject* low = MakeCanvas("Low", 0);
    GameObject* high = MakeCanvas("High", 5);
    MakeButton("Back", low, {540, 960}, {1080, 1920});
    MakeButton("First", low, {300, 300});
    MakeButton("Second", low, {350, 300}); // a later sibling draws over the first
    MakeButton("Popup", high, {800, 300}); // a canvas with a higher order draws over both
    Button* parent = MakeButton("Parent", low, {540, 1500}, {400, 200});
    GameObject* label = MakeElement("Label", &parent->gameObject(), {200, 100}, {100, 50});
    label->AddComponent<UiText>()->text = "OK";
    Frames(1);

    struct Case {
        Vector2 at;
        const char* clicked;
    };
    // First covers x 200 to 400 and Second 250 to 450, so x 220 reaches First alone and x 320 lies
    // on both. Back fills the whole low canvas and gets what the others leave.
    const Case cases[] = {
        {{220, 300}, "First"}, {{320, 300}, "Second"},
        {{760, 300}, "Popup"}, {{540, 1500}, "Parent"}, // through its text label
        {{50, 50}, "Back"},
    };
    for (const Case& c : cases) {
        clicks.clear();
        Tap(c.at);
        EXPECT_EQ(clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.at.ToString();
    }
    // The topmost target is the label itself, though the tap clicked Parent: the label has no
    // click handler, so the click goes to the nearest one above it in the hierarchy.
    EXPECT_EQ(UiQuery::TopmostTargetAt({540, 1500}), label);
    std::vector<std::string> names;
    for (GameObject* go : PointerEvents::RaycastAll({320, 300}))
        names.push_back(go->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Second", "First", "Back"}));
}

TEST_F(PointerEventsTest, WhatIsNotHitLetsThePressThroughToWhatLiesBeneath) {
    GameObject* canvas = MakeCanvas();
    MakeButton("Below", canvas, {540, 960}, {600, 600});
    Button* above = MakeButton("Above", canvas, {540, 960});
    GameObject* cover = MakeImage("Cover", canvas, {540, 960});
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
        const char* clicked;
    };
    auto* group = cover->AddComponent<CanvasGroup>();
    // Cover, Above and Below share one centre, in that order from the top. Cover has no button, so
    // when it takes the press nothing is clicked: a click passes up to parents, not through to
    // siblings underneath.
    const Case cases[] = {
        {"a covering image takes the press", [] {}, [] {}, nullptr},
        {"raycastTarget off", [&] { cover->GetComponent<Image>()->raycastTarget = false; },
         [&] { cover->GetComponent<Image>()->raycastTarget = true; }, "Above"},
        {"group not blocking raycasts", [&] { group->blocksRaycasts = false; },
         [&] { group->blocksRaycasts = true; }, "Above"},
        {"inactive cover", [&] { cover->SetActive(false); }, [&] { cover->SetActive(true); }, "Above"},
        {"inactive cover and button",
         [&] {
             cover->SetActive(false);
             above->gameObject().SetActive(false);
         },
         [&] {
             cover->SetActive(true);
             above->gameObject().SetActive(true);
         },
         "Below"},
        {"disabled image", [&] { cover->GetComponent<Image>()->SetEnabled(false); },
         [&] { cover->GetComponent<Image>()->SetEnabled(true); }, "Above"},
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.apply();
        Frames(1);
        Tap({540, 960});
        if (c.clicked)
            EXPECT_EQ(clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.what;
        else
            EXPECT_TRUE(clicks.empty()) << c.what;
        // Below keeps its image in each case, so the point stays over the UI even when Cover lets
        // presses through.
        EXPECT_TRUE(PointerEvents::IsPointerOverUI({540, 960})) << c.what;
        c.undo();
    }
    // Below, the largest element, covers 240 to 840 across and 660 to 1260 up. The canvas itself
    // is no target.
    EXPECT_FALSE(PointerEvents::IsPointerOverUI({5, 5}));
}

TEST_F(PointerEventsTest, ButtonsThatCannotBeUsedGetNoClick) {
    GameObject* canvas = MakeCanvas();
    Button* outer = MakeButton("Outer", canvas, {540, 960}, {600, 600});
    GameObject* panel = MakeElement("Panel", &outer->gameObject(), {300, 300}, {400, 400});
    Button* inner = MakeButton("Inner", panel, {200, 200});
    auto* group = panel->AddComponent<CanvasGroup>();
    Frames(1);
    struct Case {
        const char* what;
        // Called with true to bring about the named condition and with false to end it.
        std::function<void(bool)> set;
        const char* clicked;
    };
    // Outer encloses Inner and both are centred on (540, 960). A button that is not interactable
    // still takes the click and drops it, so Outer gets none either.
    const Case cases[] = {
        {"usable", [](bool) {}, "Inner"},
        {"not interactable", [&](bool on) { inner->interactable = !on; }, nullptr},
        {"group not interactable", [&](bool on) { group->interactable = !on; }, nullptr},
        // A disabled component takes no pointer events, so the click goes on to the button above.
        {"component disabled", [&](bool on) { inner->SetEnabled(!on); }, "Outer"},
    };
    for (const Case& c : cases) {
        clicks.clear();
        c.set(true);
        TapOn(inner->gameObject());
        c.set(false);
        if (c.clicked)
            EXPECT_EQ(clicks, (std::map<std::string, int>{{c.clicked, 1}})) << c.what;
        else
            EXPECT_TRUE(clicks.empty()) << c.what;
    }
}

TEST_F(PointerEventsTest, OnlyAReleaseOverThePressedButtonClicksIt) {
    GameObject* canvas = MakeCanvas();
    Button* a = MakeButton("A", canvas, {300, 300});
    MakeButton("B", canvas, {800, 300});
    GameObject* icon = MakeImage("Icon", &a->gameObject(), {150, 50}, {40, 40});
    Frames(1);
    InputFeed& feed = Input::Feed();

    feed.TouchDown(1, {300, 300}); // pressed on A, released on B
    Frames(1);
    feed.TouchMove(1, {800, 300});
    // The press began on A, so B gets no click although the finger is lifted over it.
    feed.TouchUp(1, {800, 300});
    Frames(1);
    EXPECT_TRUE(clicks.empty());

    feed.MouseDown(0, {260, 300}); // pressed on A, released on its icon
    Frames(1);
    // The icon is a child of A, 150 units in from its left edge, at (350, 300). The release hits
    // the icon, and as that leads up to the same button, A is clicked.
    feed.MouseUp(0, *UiQuery::CenterOnScreen(*icon));
    Frames(1);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 1}}));
}

// Records in Update whether the click it waits for has already happened.
class ClickWatcher : public Behaviour {
public:
    // Must be set before the first frame, because Update reads through it. The bool it points to
    // belongs to the test.
    bool* clicked = nullptr;
    std::vector<bool> seenInUpdate;
    void Update() override { seenInUpdate.push_back(*clicked); }
};

TEST_F(PointerEventsTest, AClickIsHandledBeforeTheUpdateOfItsFrame) {
    GameObject* canvas = MakeCanvas();
    Button* b = MakeButton("B", canvas, {500, 500});
    bool clicked = false;
    b->onClick.AddListener([&] { clicked = true; });
    auto* watcher = GameObject::Create("Watcher")->AddComponent<ClickWatcher>();
    watcher->clicked = &clicked;
    Frames(1);
    Input::Feed().TouchDown(2, {500, 500});
    Frames(1);
    Input::Feed().TouchUp(2, {500, 500});
    Frames(1);
    // The first frame has no input and the second only the press. In the third the release raises
    // the click before Update runs; the other way round the last entry would be false.
    EXPECT_EQ(watcher->seenInUpdate, (std::vector<bool>{false, false, true}));
}

TEST_F(PointerEventsTest, TheSelectionIsTheLastInteractableSelectablePressed) {
    GameObject* canvas = MakeCanvas();
    Button* a = MakeButton("A", canvas, {300, 300});
    Button* b = MakeButton("B", canvas, {800, 300});
    GameObject* picture = MakeImage("Picture", canvas, {540, 1000});
    Frames(1);
    EXPECT_EQ(PointerEvents::currentSelected(), nullptr);
    Tap({300, 300});
    EXPECT_EQ(PointerEvents::currentSelected(), &a->gameObject());
    Tap({800, 300});
    EXPECT_EQ(PointerEvents::currentSelected(), &b->gameObject());
    Tap(*UiQuery::CenterOnScreen(*picture)); // a graphic with no selectable
    EXPECT_EQ(PointerEvents::currentSelected(), nullptr);
    // Selects A again, so that the null after the next tap comes from that tap.
    Tap({300, 300});
    Tap({1000, 1800}); // nothing
    EXPECT_EQ(PointerEvents::currentSelected(), nullptr);
    Tap({300, 300});
    // Pressing a button that cannot be used does not keep the old selection: it clears A.
    b->interactable = false;
    Tap({800, 300});
    EXPECT_EQ(PointerEvents::currentSelected(), nullptr);
}

TEST_F(PointerEventsTest, WithTouchSimulationAMouseClickIsOneTap) {
    GameObject* canvas = MakeCanvas();
    MakeButton("B", canvas, {500, 500});
    Frames(1);
    Input::SetTouchSimulation(true);
    Input::Feed().MouseDown(0, {500, 500});
    Frames(1);
    Input::Feed().MouseUp(0, {500, 500});
    Frames(1);
    // The mouse click counts once, not once as a mouse and again as the simulated touch.
    EXPECT_EQ(clicks["B"], 1);
    EXPECT_FALSE(PointerEvents::IsPointerOverUI(Vector2(5, 5)));
    EXPECT_TRUE(PointerEvents::IsPointerOverUI()); // at the mouse
}

} // namespace

TEST_F(PointerEventsTest, AButtonShowsWhetherTheMouseIsOverItPressingItOrItCannotBeUsed) {
    GameObject* canvas = MakeCanvas();
    Button* button = MakeButton("Play", canvas, {540, 960});
    // A state's colour multiplies the image's own: highlighted red is 0.5 x 1.2 = 0.6. Factors
    // above 1 brighten the image.
    button->highlightedColor = Color(1.2f, 1.2f, 1.2f, 1);
    button->pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    button->disabledColor = Color(0.6f, 0.6f, 0.6f, 0.5f);
    Image* image = button->gameObject().GetComponent<Image>();
    image->color = Color(0.5f, 0.25f, 0.5f, 1);
    InputFeed& feed = Input::Feed();
    using State = Selectable::State;
    struct Step {
        const char* what;
        std::function<void()> act;
        State state;
        Color drawn;
    };
    // The steps build on each other: mouse position, held button and the interactable flag carry
    // over, so their order matters.
    const Step steps[] = {
        {"no mouse yet", [] {}, State::Normal, Color(0.5f, 0.25f, 0.5f, 1)},
        {"the mouse elsewhere",
         [&] {
             feed.MouseMove({100, 100});
         },
         State::Normal, Color(0.5f, 0.25f, 0.5f, 1)},
        {"the mouse over it",
         [&] {
             feed.MouseMove({540, 960});
         },
         State::Highlighted, Color(0.6f, 0.3f, 0.6f, 1)},
        {"pressed",
         [&] {
             feed.MouseDown(0, {540, 960});
         },
         State::Pressed, Color(0.25f, 0.125f, 0.25f, 1)},
        {"still pressed away from it",
         [&] {
             // Moving off does not end the press; the state holds until the release.
             feed.MouseMove({100, 100});
         },
         State::Pressed, Color(0.25f, 0.125f, 0.25f, 1)},
        {"released away from it",
         [&] {
             feed.MouseUp(0, {100, 100});
         },
         State::Normal, Color(0.5f, 0.25f, 0.5f, 1)},
        {"back over it",
         [&] {
             feed.MouseMove({540, 960});
         },
         State::Highlighted, Color(0.6f, 0.3f, 0.6f, 1)},
        {"the mouse leaves the window", [&] { feed.MouseLeave(); }, State::Normal,
         Color(0.5f, 0.25f, 0.5f, 1)},
        {"not interactable", [&] { button->interactable = false; }, State::Disabled,
         Color(0.3f, 0.15f, 0.3f, 0.5f)},
        {"a finger on it",
         [&] {
             button->interactable = true;
             feed.MouseMove({540, 960});
             feed.TouchDown(1, {540, 960});
         },
         State::Pressed, Color(0.25f, 0.125f, 0.25f, 1)},
        {"the finger lifted: no hovering on a touch screen",
         [&] {
             // The mouse was last moved to this very point, yet the state becomes Normal and not
             // Highlighted.
             feed.TouchUp(1, {540, 960});
         },
         State::Normal, Color(0.5f, 0.25f, 0.5f, 1)},
    };
    for (const Step& s : steps) {
        s.act();
        Frames(1);
        EXPECT_EQ(button->CurrentState(), s.state) << s.what;
        const Color c = image->DrawnColor();
        EXPECT_TRUE(std::abs(c.r - s.drawn.r) < 1e-4f && std::abs(c.g - s.drawn.g) < 1e-4f &&
                    std::abs(c.b - s.drawn.b) < 1e-4f && std::abs(c.a - s.drawn.a) < 1e-4f)
            << s.what << ": " << c.ToString();
    }
    // Disabling the button leaves its image in its own colour.
    button->interactable = false;
    Frames(1);
    // The disabled tint is showing until here. No frame runs afterwards, so the plain colour must
    // be back at once.
    button->SetEnabled(false);
    EXPECT_EQ(image->DrawnColor(), image->color);
}
