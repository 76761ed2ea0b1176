/*
 * Checks how a texture that names an image file loads it: on first use, from the content folder or
 * else the media folder, with the rows turned to start at the bottom. The fixture points both
 * folders into a temporary folder, where a test writes a small PNG before it loads. Both outcomes
 * are remembered by the texture, so a second call neither reads the file again nor logs a second
 * error.
 */
#include "engine/render/Texture.h"

#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <filesystem>
#include <vector>

using namespace engine;

namespace {

class TextureFile : public testing_support::EngineTest {
protected:
    // The folders are set through static calls, before any test body makes a texture, so file
    // names resolve inside this test's temporary folder.
    TextureFile() {
        std::filesystem::create_directories(folder.path() / "content");
        std::filesystem::create_directories(folder.path() / "media");
        Texture::SetContentFolder(folder.File("content"));
        Texture::SetMediaFolder(folder.File("media"));
    }

    /// A 3 x 2 PNG, its top row red, its bottom row blue, pixel (2, top) half transparent.
    static void WritePng(const std::string& path) {
        // PNG rows go from the top down, so the red row comes first here, the reverse of the order
        // the texture keeps.
        std::vector<uint8_t> rgba = {255, 0, 0,   255, 255, 0, 0,   255, 255, 0, 0,   128,
                                     0,   0, 255, 255, 0,   0, 255, 255, 0,   0, 255, 255};
        // The last argument is the length of a row in bytes: 3 pixels of 4 channels. A failed
        // assertion leaves only this helper, and the test carries on.
        ASSERT_TRUE(stbi_write_png(path.c_str(), 3, 2, 4, rgba.data(), 3 * 4));
    }

    static std::unique_ptr<Texture> TextureOf(const std::string& file) {
        auto t = std::make_unique<Texture>();
        // The key is what the error for a missing file must name, beside the file itself.
        t->SetKey("textures/test");
        t->file = file;
        return t;
    }

    testing_support::TempFolder folder;
};

TEST_F(TextureFile, APngIsReadOnceWithItsRowsFromTheBottom) {
    WritePng(folder.File("content/Image.png"));
    auto t = TextureOf("Image.png");
    EXPECT_TRUE(t->imageData().empty()); // read on first use
    ASSERT_TRUE(t->LoadImageFile());
    EXPECT_EQ(t->imageWidth(), 3);
    EXPECT_EQ(t->imageHeight(), 2);
    const std::vector<uint8_t>& px = t->imageData();
    ASSERT_EQ(px.size(), 3u * 2u * 4u);
    EXPECT_EQ(px[0], 0); // bottom-left: blue
    EXPECT_EQ(px[2], 255);
    // A row takes 3 * 4 = 12 bytes, so the top row starts at byte 12. Its third pixel is 8 bytes
    // further and alpha is byte 3 of that pixel, which gives 23, the last byte of the image.
    EXPECT_EQ(px[12], 255); // top-left: red
    EXPECT_EQ(px[13], 0);
    EXPECT_EQ(px[12 + 8 + 3], 128); // top-right: half transparent
    EXPECT_FALSE(t->isReadable());  // no pixel buffer of its own
    // With the file gone, a second load can succeed only from the data already held.
    std::filesystem::remove(folder.File("content/Image.png"));
    EXPECT_TRUE(t->LoadImageFile()); // kept from the first read
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TextureFile, AFileMissingFromTheContentFolderIsReadFromTheMediaFolder) {
    WritePng(folder.File("media/Image.png"));
    auto t = TextureOf("Image.png");
    EXPECT_TRUE(t->LoadImageFile());
    EXPECT_EQ(t->imageWidth(), 3);
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(TextureFile, AMissingFileLogsOneErrorNamingTheTextureAndTheFile) {
    auto t = TextureOf("Missing.png");
    EXPECT_FALSE(t->LoadImageFile());
    // The repeated call is deliberate: it must fail again, yet the log may hold one error in
    // total.
    EXPECT_FALSE(t->LoadImageFile());
    EXPECT_TRUE(t->imageData().empty());
    EXPECT_EQ(t->imageWidth(), 0);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("textures/test", LogLevel::Error));
    EXPECT_TRUE(log.Contains("Missing.png", LogLevel::Error));
}

TEST_F(TextureFile, ATextureWithoutAFileReadsNothingAndLogsNothing) {
    Texture t;
    // No file name means there is nothing to load, which gives false but does not count as an
    // error.
    EXPECT_FALSE(t.LoadImageFile());
    EXPECT_EQ(log.ErrorCount(), 0);
}

#ifdef GRIMSHOLT_MEDIA_DIR
TEST_F(TextureFile, TheShippedTexturesReadTheGeneratedImagesAtTheirDeclaredSizes) {
    // Replaces the fixture's temporary folders with the real ones. Without the environment
    // variable the content folder is looked for below the working directory.
    Texture::SetContentFolder(
        std::string(std::getenv("GRIMSHOLT_SOURCE_DIR") ? std::getenv("GRIMSHOLT_SOURCE_DIR") : ".") +
        "/content");
    Texture::SetMediaFolder(GRIMSHOLT_MEDIA_DIR);
    struct Row {
        const char* file;
        int width, height;
    };
    for (Row row : {Row{"CryptOfRunes.png", 512, 288}, Row{"Boss.png", 512, 288},
                    Row{"AppBackground.png", 1080, 1920}, Row{"MarkerIcon.png", 128, 128}}) {
        auto t = TextureOf(row.file);
        ASSERT_TRUE(t->LoadImageFile()) << row.file;
        EXPECT_EQ(t->imageWidth(), row.width) << row.file;
        EXPECT_EQ(t->imageHeight(), row.height) << row.file;
    }
    EXPECT_EQ(log.ErrorCount(), 0);
}
#endif

} // namespace
