/*
 * Checks textures whose pixels are written from code: the layout and rounding of the buffer, the
 * refusal of bad input, and the version number that tells backends about changes. Rows count from
 * the bottom, with four bytes per pixel.
 */
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class PixelTexture : public testing_support::EngineTest {};

TEST_F(PixelTexture, StartsTransparentAndStoresEightBitsPerChannel) {
    auto t = Texture::Create(4, 3);
    EXPECT_EQ(t->width, 4);
    EXPECT_EQ(t->height, 3);
    EXPECT_TRUE(t->isReadable());
    EXPECT_EQ(t->pixelData().size(), 4u * 3u * 4u);
    EXPECT_EQ(t->GetPixel(3, 2), Color::Clear());
    // Red 1 stays 1, green 0.5 * 255 = 127.5 rounds to 128, blue 2 is cut to 1 and alpha -1 to 0.
    t->SetPixel(1, 2, Color(1, 0.5f, 2, -1)); // clamped, then rounded to 8 bits
    EXPECT_EQ(t->GetPixel(1, 2), Color(1, 128 / 255.0f, 1, 0));
    // Row 2 from the bottom, column 1: byte offset (2 * 4 + 1) * 4.
    EXPECT_EQ(t->pixelData()[36], 255);
    EXPECT_EQ(t->pixelData()[37], 128);
    t->SetPixel(4, 0, Color::White()); // outside: ignored
    EXPECT_EQ(t->GetPixel(4, 0), Color::Clear());
}

TEST_F(PixelTexture, SetPixelsFillsRowByRowFromTheBottom) {
    auto t = Texture::Create(2, 2);
    t->SetPixels({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
    EXPECT_EQ(t->GetPixel(0, 0), Color::Red());
    EXPECT_EQ(t->GetPixel(1, 0), Color::Green());
    EXPECT_EQ(t->GetPixel(0, 1), Color::Blue());
    EXPECT_EQ(t->GetPixel(1, 1), Color::White());
    // A list of the wrong length is refused as a whole, so the first pixel stays red.
    t->SetPixels({Color::Black()});
    EXPECT_TRUE(log.Contains("SetPixels needs 4 colours, got 1", LogLevel::Error));
    EXPECT_EQ(t->GetPixel(0, 0), Color::Red());
}

TEST_F(PixelTexture, ApplyMarksTheChangesForTheBackends) {
    auto t = Texture::Create(1, 1);
    EXPECT_EQ(t->Version(), 0);
    t->SetPixel(0, 0, Color::White());
    // Writing a pixel leaves the version alone. Apply raises it by one per call, even when nothing
    // changed in between.
    EXPECT_EQ(t->Version(), 0);
    t->Apply();
    t->Apply();
    EXPECT_EQ(t->Version(), 2);
}

TEST_F(PixelTexture, ImageFileTexturesHaveNoPixelBuffer) {
    Texture t;
    t.file = "Textures/Map.png";
    EXPECT_FALSE(t.isReadable());
    EXPECT_EQ(t.GetPixel(0, 0), Color::Clear());
}

} // namespace
