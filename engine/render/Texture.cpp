/*
 * Holds texture pixels in two separate stores: pixels_, allocated by Create and edited through the
 * pixel methods, and image_, filled from a PNG by LoadImageFile. Pixel edits leave the version
 * alone until Apply raises it, which lets a backend pick up many edits at once. The search folders
 * are a service of the current engine, read through ReadFolders and changed through WriteFolders.
 */
#include "engine/render/Texture.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

// The PNG reader compiled here; its functions stay internal to this file.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

namespace engine {

namespace {
// Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

/// The folders of the current engine.
struct Folders {
    std::string content;
    std::string media;
};

const Folders& ReadFolders() {
    // Static because callers return references into it, which must outlive this call.
    static const Folders kNone;
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->Service<Folders>() : kNone;
}

Folders& WriteFolders() {
    return Engine::Current().Service<Folders>();
}
} // namespace

void Texture::SetContentFolder(std::string folder) {
    WriteFolders().content = std::move(folder);
}

const std::string& Texture::ContentFolder() {
    return ReadFolders().content;
}

void Texture::SetMediaFolder(std::string folder) {
    WriteFolders().media = std::move(folder);
}

const std::string& Texture::MediaFolder() {
    return ReadFolders().media;
}

// Const, yet it fills mutable fields: the result is a cache of the file, not a change to the
// asset's settings.
bool Texture::LoadImageFile() const {
    if (imageTried_)
        return !image_.empty();
    // Set before any work so that a failure is remembered too: later calls return false without
    // reading the disk or logging again. Changing `file` after this point does not trigger another
    // read.
    imageTried_ = true;
    if (file.empty())
        return false;
    std::filesystem::path path(file);
    // An absolute path is used as it stands and skips both folders.
    if (path.is_relative()) {
        if (!ContentFolder().empty())
            path = std::filesystem::path(ContentFolder()) / path;
        std::error_code ec;
        // The media folder is tried only when the first path does not exist. If neither exists,
        // `path` keeps the first candidate, and that is the one the error names. The error_code
        // overload makes a failed lookup read as false instead of throwing.
        if (!MediaFolder().empty() && !std::filesystem::exists(path, ec)) {
            const std::filesystem::path media = std::filesystem::path(MediaFolder()) / file;
            if (std::filesystem::exists(media, ec))
                path = media;
        }
    }
    int w = 0;
    int h = 0;
    int channels = 0;
    // The final 4 asks for RGBA output whatever the file stores, which the stride below relies on;
    // `channels` receives the file's own count.
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        const char* reason = stbi_failure_reason();
        Log::Error("Texture \"" + (key().empty() ? name() : key()) + "\": cannot read \"" + path.string() +
                   "\": " + (reason ? reason : "unreadable"));
        return false;
    }
    // The file's rows run from the top; the texture's from the bottom.
    const size_t stride = static_cast<size_t>(w) * 4;
    image_.resize(stride * static_cast<size_t>(h));
    // Flips the rows: with h = 4, row 0 is copied from file row 3 and row 3 from file row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(&image_[static_cast<size_t>(y) * stride], data + static_cast<size_t>(h - 1 - y) * stride,
                    stride);
    stbi_image_free(data);
    imageWidth_ = w;
    imageHeight_ = h;
    return true;
}

void Texture::Register(TypeRegistry& r) {
    r.Asset<Texture>("Texture")
        .Field("width", &Texture::width)
        .Field("height", &Texture::height)
        .Field("file", &Texture::file);
}

std::unique_ptr<Texture> Texture::Create(int width, int height) {
    auto t = std::make_unique<Texture>();
    // At least one pixel each way means the buffer is not empty, which is what isReadable() tests.
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->pixels_.assign(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4, 0);
    return t;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (!isReadable() || x < 0 || y < 0 || x >= width || y >= height)
        return;
    // Four bytes per pixel: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    pixels_[i] = ToByte(c.r);
    pixels_[i + 1] = ToByte(c.g);
    pixels_[i + 2] = ToByte(c.b);
    pixels_[i + 3] = ToByte(c.a);
}

void Texture::SetPixels(const std::vector<Color>& colors) {
    if (!isReadable() || colors.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
        Log::Error("Texture '" + name() + "': SetPixels needs " + std::to_string(width * height) +
                   " colours, got " + std::to_string(colors.size()));
        return;
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            SetPixel(x, y,
                     colors[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
}

Color Texture::GetPixel(int x, int y) const {
    if (!isReadable() || x < 0 || y < 0 || x >= width || y >= height)
        return Color::Clear();
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    // Values come back in steps of 1/255, so a stored 0.5 (byte 128) reads as about 0.502.
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::Apply() {
    ++version_;
}

} // namespace engine
