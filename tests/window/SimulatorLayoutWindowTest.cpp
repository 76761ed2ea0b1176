// The window as a phone beside its simulator: with the panel shown the window grows by the panel's
// strip at its right, the game's screen keeps its size and is drawn only at the left, the panel only
// beside it, and a click on the panel does not reach the game; F1 hides the panel and the window
// shrinks back to the game's screen.

#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/window/InWindow.h"

#include <SDL2/SDL.h>

namespace {

using namespace engine;
using testing_support::Frame;

bool IsRed(const uint8_t* p) {
    return p[0] > 240 && p[1] < 15 && p[2] < 15;
}

/// Pixels in x0..x1 x y0..y1 (from the lower-left corner) for which `test` holds.
template <class Test>
int Count(const Frame& frame, int x0, int y0, int x1, int y1, Test test) {
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            count += test(frame.At(x, y));
    return count;
}

class SimulatorLayoutWindowTest : public testing_support::InWindowTest {
protected:
    /// The game's screen: a red button over all of it, counting its clicks.
    void FillTheScreen() {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* button = GameObject::Create("Button");
        button->transform().SetParent(&canvas->transform(), false);
        auto* rect = button->AddComponent<RectTransform>();
        rect->anchorMin = {0, 0};
        rect->anchorMax = {1, 1};
        rect->sizeDelta = {0, 0};
        button->AddComponent<Image>()->color = Color(1, 0, 0, 1);
        button->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    }

    void PressF1() {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.windowID = SDL_GetWindowID(window->SdlWindow());
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.sym = SDLK_F1;
            event.key.keysym.scancode = SDL_SCANCODE_F1;
            SDL_PushEvent(&event);
        }
    }

    int clicks = 0;
};

TEST_F(SimulatorLayoutWindowTest, ThePanelIsBesideTheGameNeverOverIt) {
    if (!OpenWindow())
        return;
    FillTheScreen();
    panel->SetVisible(true);
    Frames(3);
    const int full = 540 + SimulatorPanel::kWidth;
    ASSERT_EQ(window->DrawableWidth(), full) << "the window grows by the panel's strip";
    EXPECT_EQ(Screen::width(), 540) << "the game's screen keeps its size";
    EXPECT_EQ(Screen::height(), 960);

    const Frame frame = ReadWindow();
    ASSERT_EQ(frame.width, full);
    ASSERT_EQ(frame.height, 960);
    // The game's red fills the game's screen to its edge, and nothing of the panel is drawn over it.
    EXPECT_EQ(Count(frame, 0, 0, 540, 960, IsRed), 540 * 960);
    // The panel fills its strip: no red, and its own dark background.
    EXPECT_EQ(Count(frame, 540, 0, full, 960, IsRed), 0);
    const uint8_t* panelPixel = frame.At(full - 5, 20);
    EXPECT_LT(panelPixel[0], 60);

    // A click on the panel stays there; one on the game's screen reaches the game.
    Click(static_cast<float>(full - 40), 20);
    EXPECT_EQ(clicks, 0);
    Click(270, 480);
    EXPECT_EQ(clicks, 1);

    // F1 hides the panel: the window is the game's screen again, the same size.
    PressF1();
    Frames(3);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(window->DrawableWidth(), 540);
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Count(ReadWindow(), 0, 0, 540, 960, IsRed), 540 * 960);
}

} // namespace
