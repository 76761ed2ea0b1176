// The share sheet in the window: while the game's share request is pending, the device simulator
// draws it in the middle of the frame over the dimmed game (its buttons in the dialogs' blue), with
// the panel hidden; a click on "Copy address" puts the address on the system clipboard and closes it.
// Its title is in the game's font at the size the game's own texts have for the same font size.

#include "engine/device/ShareSheet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "tests/window/InWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::Frame;

bool IsButtonBlue(const uint8_t* p) {
    return p[0] >= 16 && p[0] <= 100 && p[1] >= 105 && p[1] <= 170 && p[2] >= 222;
}

/// The box of the pixels in the buttons' blue (x0, y0, x1, y1 from the lower-left corner) and their count.
struct BlueBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int count = 0;
};

BlueBox FindBlue(const Frame& frame) {
    BlueBox box;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (IsButtonBlue(frame.At(x, y))) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
                ++box.count;
            }
    return box;
}

/// The box of the first line of ink from the top in x0..x1 x y0..y1 (from the lower-left corner):
/// pixels whose red is below `threshold`.
struct InkBox {
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    int width() const { return x1 - x0 + 1; }
    int height() const { return y1 - y0 + 1; }
};

InkBox FirstLine(const Frame& frame, int x0, int y0, int x1, int y1, int threshold) {
    InkBox box;
    bool inLine = false;
    for (int y = y1 - 1; y >= y0; --y) {
        bool ink = false;
        for (int x = x0; x < x1; ++x)
            if (frame.At(x, y)[0] < threshold) {
                ink = true;
                box.x0 = std::min(box.x0, x);
                box.x1 = std::max(box.x1, x);
            }
        if (ink) {
            inLine = true;
            box.y0 = y;
            box.y1 = std::max(box.y1, y);
        } else if (inLine) {
            break;
        }
    }
    return box;
}

std::string Clipboard() {
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

class ShareSheetWindowTest : public testing_support::InWindowTest {};

TEST_F(ShareSheetWindowTest, TheSheetIsDrawnWhileAShareWaitsAndCopyAddressPutsTheAddressOnTheClipboard) {
    if (!OpenWindow())
        return;
    const std::string address = "https://trail.example/grimsholt/?from=map";
    engine::ShareSheet::Share("Play Grimsholt AR Trails!", address);
    ASSERT_EQ(SDL_SetClipboardText("nothing copied yet"), 0) << SDL_GetError();
    Frames(3);
    const Frame sharing = Read();
    ASSERT_EQ(sharing.width, 540);
    ASSERT_EQ(sharing.height, 960);

    // The two buttons side by side in the middle band of the frame, the game dimmed around it.
    const BlueBox buttons = FindBlue(sharing);
    ASSERT_GT(buttons.count, 2000) << "no dialog buttons";
    EXPECT_GT(buttons.y0, 330);
    EXPECT_LT(buttons.y1, 630);
    EXPECT_GT(buttons.x1 - buttons.x0, 300);
    EXPECT_LT(sharing.At(500, 900)[0], 40);

    // "Copy address" is the left one of the two.
    Click(static_cast<float>(buttons.x0 + (buttons.x1 - buttons.x0) / 4),
          static_cast<float>((buttons.y0 + buttons.y1) / 2));
    EXPECT_EQ(Clipboard(), address);
    EXPECT_FALSE(engine::ShareSheet::Pending());
    const Frame after = Read();
    EXPECT_EQ(FindBlue(after).count, 0) << "the sheet is still drawn";
    EXPECT_NEAR(after.At(500, 900)[0], 51, 3) << "the game is still dimmed";
}

TEST_F(ShareSheetWindowTest, TheTitleIsInTheGamesFontAtTheGamesSize) {
    if (!OpenWindow())
        return;
    using namespace engine;
    // At the top of the game's screen, on a light band of a canvas scaled as the game's are, the
    // title as the game would write it at the dialogs' title size.
    const std::string title = "Share the trail";
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<RectTransform>();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    GameObject* band = GameObject::Create("Band");
    band->transform().SetParent(&canvas->transform(), false);
    auto* rect = band->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, -40};
    rect->sizeDelta = {1000, 200};
    band->AddComponent<Image>()->color = Color(0.95f, 0.94f, 0.96f, 1);
    GameObject* label = GameObject::Create("Label");
    label->transform().SetParent(&band->transform(), false);
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = {0, 0};
    labelRect->anchorMax = {1, 1};
    labelRect->sizeDelta = {0, 0};
    auto* text = label->AddComponent<UiText>();
    text->text = title;
    text->fontSize = static_cast<int>(SimulatorPanel::kDialogTitleSize);
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color(0.11f, 0.11f, 0.12f, 1);
    ShareSheet::Share(title, "https://trail.example/");
    Frames(3);
    const Frame frame = Read();
    ASSERT_EQ(frame.width, 540);

    // The game's title, dimmed behind the dialog (its band about 110, its ink about 10): ink is what
    // is darker than halfway between.
    const InkBox game = FirstLine(frame, 20, 840, 520, 940, 60);
    ASSERT_GT(game.width(), 50) << "no text on the game's band";
    // The dialog's light surface, and the first line in it.
    InkBox surface;
    for (int y = 150; y < 810; ++y)
        for (int x = 0; x < 540; ++x) {
            const uint8_t* p = frame.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                surface.x0 = std::min(surface.x0, x), surface.x1 = std::max(surface.x1, x);
                surface.y0 = std::min(surface.y0, y), surface.y1 = std::max(surface.y1, y);
            }
        }
    ASSERT_GT(surface.width(), 300) << "no dialog";
    const InkBox dialog =
        FirstLine(frame, surface.x0 + 20, surface.y0 + 20, surface.x1 - 20, surface.y1 - 20, 135);
    ASSERT_GT(dialog.width(), 50) << "no title in the dialog";

    EXPECT_NEAR(dialog.height(), game.height(), 2) << "the title's glyphs are not the game's size";
    EXPECT_NEAR(dialog.width(), game.width(), 4) << "the title is not in the game's font at its size";
    // At 540 x 960 the game's design is drawn at half size: a title of 56 is 28 pixels, its letters
    // (no descenders) about three quarters of that high.
    EXPECT_NEAR(dialog.height(), 0.75 * 28, 3);
}

} // namespace
