// The game in its window, under a virtual display: a small scene is loaded from a content folder, a
// few frames run, and the frame a player would see is captured with the `screenshot` script command
// and read back. Skips when the program, a virtual display or a display connection is missing.

#include "tests/window/WindowRun.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

/// A scene with a lit white box in front of the camera, a line to its right from blue at the bottom to
/// red at the top (about 478..494 x 397..563 on screen, partly behind the box), a green sprite below
/// it on the right (about 320..486 x 107..189), a yellow "L" 3D label centred on 50, 250 with lines
/// about 50 pixels high and, on a canvas in screen pixels (from the lower-left corner), a red button
/// at 20..220 x 20..120 and a black panel at 20..320 x 700..800 with a white "Hello" centred on it.
constexpr const char* kScene = R"({
  "objects": [
    { "name": "Camera", "transform": { "position": [0, 0, -5] },
      "components": [{ "type": "Camera", "fields": { "isMainCamera": true } }] },
    { "name": "Sun", "transform": { "rotation": [30, 0, 0] },
      "components": [{ "type": "Light", "fields": { "intensity": 1 } }] },
    { "name": "Box", "transform": { "scale": [2, 2, 2] },
      "components": [{ "type": "MeshRenderer", "fields": { "mesh": "Box" } }] },
    { "name": "Pole",
      "components": [{ "type": "LineRenderer", "fields": {
        "positions": [[1.3, -0.5, 0], [1.3, 0.5, 0]], "startWidth": 0.1, "endWidth": 0.1,
        "startColor": [0, 0, 1, 1], "endColor": [1, 0, 0, 1] } }] },
    { "name": "Label", "transform": { "position": [-1.32, -1.38, 0] },
      "components": [{ "type": "TextMesh", "fields": { "text": "L", "fontSize": 10, "characterSize": 0.3,
                                                       "anchor": "MiddleCenter", "color": [1, 1, 0, 1] } }] },
    { "name": "Sign", "transform": { "position": [0.8, -2, 0] },
      "components": [{ "type": "SpriteRenderer", "fields": { "size": [1, 0.5], "color": [0, 1, 0, 1] } }] },
    { "name": "Canvas",
      "components": [{ "type": "RectTransform" }, { "type": "Canvas", "fields": { "sortingOrder": 1 } }],
      "children": [
        { "name": "Button",
          "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                   "anchoredPosition": [20, 20], "sizeDelta": [200, 100] } },
            { "type": "Image", "fields": { "color": [1, 0, 0, 1] } }
          ] },
        { "name": "Panel",
          "components": [
            { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                   "anchoredPosition": [20, 700], "sizeDelta": [300, 100] } },
            { "type": "Image", "fields": { "color": [0, 0, 0, 1] } }
          ],
          "children": [
            { "name": "Label",
              "components": [
                { "type": "RectTransform", "fields": { "anchorMin": [0, 0], "anchorMax": [1, 1],
                                                       "sizeDelta": [0, 0] } },
                { "type": "Text", "fields": { "text": "Hello", "fontSize": 40, "alignment": "MiddleCenter",
                                              "color": [1, 1, 1, 1] } }
              ] }
          ] }
      ] }
  ]
})";

using testing_support::Picture;

class WindowFrameTest : public testing_support::WindowRunTest {
protected:
    void SetUp() override { Prepare("Probe", kScene); }
};

TEST_F(WindowFrameTest, DrawsTheSceneAndTheButtonWhereItIs) {
    const bool ran = RunScript("frames 5\nscreenshot \"" + folder_.File("frame.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    const Picture frame = Read("frame.png");
    ASSERT_EQ(frame.width, 540) << log_;
    ASSERT_EQ(frame.height, 960);

    // The button: red inside its rectangle, not red just outside it.
    for (auto [x, y] : {std::pair{30, 30}, std::pair{120, 70}, std::pair{210, 110}}) {
        const unsigned char* p = frame.At(x, y);
        EXPECT_GE(p[0], 250) << x << "," << y;
        EXPECT_LE(p[1], 5) << x << "," << y;
        EXPECT_LE(p[2], 5) << x << "," << y;
    }
    const unsigned char* outside = frame.At(230, 130);
    EXPECT_FALSE(outside[0] >= 250 && outside[1] <= 5) << "the button reaches past its rectangle";

    // The background is the ambient colour (dark grey); the lit box in the middle is far brighter.
    const unsigned char* corner = frame.At(500, 900);
    EXPECT_NEAR(corner[0], 51, 3);
    EXPECT_NEAR(corner[1], 51, 3);
    EXPECT_NEAR(corner[2], 51, 3);
    const unsigned char* centre = frame.At(270, 480);
    EXPECT_GT(centre[0], 150);
    EXPECT_EQ(centre[0], centre[1]) << "a white box under a white light stays grey";

    // The sprite is its tint, unlit, and ends at its edges.
    const unsigned char* sign = frame.At(400, 150);
    EXPECT_LE(sign[0], 5);
    EXPECT_GE(sign[1], 250);
    EXPECT_LE(sign[2], 5);
    EXPECT_NEAR(frame.At(400, 230)[1], 51, 3) << "the sprite reaches past its height";

    // The line: its width facing the camera, its colour blending from the first point to the last.
    const unsigned char* low = frame.At(486, 405);
    const unsigned char* high = frame.At(486, 555);
    EXPECT_GT(low[2], 200);
    EXPECT_LT(low[0], 55);
    EXPECT_GT(high[0], 200);
    EXPECT_LT(high[2], 55);
    EXPECT_NEAR(frame.At(505, 480)[0], 51, 3) << "the line is wider than its width";

    // The label: yellow glyph pixels around its anchor and none far from it.
    int near = 0, far = 0;
    for (int y = 190; y < 310; ++y)
        for (int x = 0; x < 104; ++x) {
            const unsigned char* p = frame.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] < 60)
                (std::abs(x - 50) < 40 && std::abs(y - 250) < 35 ? near : far)++;
        }
    EXPECT_GT(near, 100);
    EXPECT_EQ(far, 0);
}

TEST_F(WindowFrameTest, DrawsTextInItsRectangle) {
    const bool ran = RunScript("frames 3\nscreenshot \"" + folder_.File("text.png") + "\"\n");
    if (!ran && NoDisplay())
        GTEST_SKIP() << "no display can be opened:\n" << log_;
    ASSERT_TRUE(ran) << log_;
    EXPECT_NE(log_.find("screenshot: wrote"), std::string::npos) << log_;
    const Picture frame = Read("text.png");
    ASSERT_EQ(frame.width, 540) << log_;
    // Glyph pixels are white-ish and sit in the middle of the panel; its edges stay black.
    int lit = 0, litLeft = 0, litRight = 0;
    for (int y = 700; y < 800; ++y)
        for (int x = 20; x < 320; ++x) {
            const unsigned char* p = frame.At(x, y);
            if (p[0] > 200 && p[1] > 200 && p[2] > 200) {
                ++lit;
                litLeft += x < 170;
                litRight += x >= 170;
                EXPECT_TRUE(x > 60 && x < 280 && y > 715 && y < 785)
                    << "glyph pixel far from the centre at " << x << "," << y;
            }
        }
    EXPECT_GT(lit, 200);
    EXPECT_GT(litLeft, 50) << "the text is centred";
    EXPECT_GT(litRight, 50) << "the text is centred";
    EXPECT_LE(frame.At(25, 705)[0], 5);
}

} // namespace
