// The share sheet in the window: while the game's share request is pending, the device simulator
// draws it in the middle of the frame over the dimmed game (its buttons in the dialogs' blue), with
// the panel hidden; a click on "Copy address" puts the address on the system clipboard and closes it.

#include "engine/device/ShareSheet.h"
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

} // namespace
