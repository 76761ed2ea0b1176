#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

void Texture::Register(TypeRegistry& r) {
    r.Asset<Texture>("Texture")
        .Field("width", &Texture::width)
        .Field("height", &Texture::height)
        .Field("file", &Texture::file);
}

std::unique_ptr<Texture> Texture::Create(int width, int height) {
    auto t = std::make_unique<Texture>();
    t->width = std::max(1, width);
    t->height = std::max(1, height);
    t->pixels_.assign(static_cast<size_t>(t->width) * static_cast<size_t>(t->height) * 4, 0);
    return t;
}

void Texture::SetPixel(int x, int y, Color c) {
    if (!isReadable() || x < 0 || y < 0 || x >= width || y >= height)
        return;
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
    return {pixels_[i] / 255.0f, pixels_[i + 1] / 255.0f, pixels_[i + 2] / 255.0f, pixels_[i + 3] / 255.0f};
}

void Texture::Apply() {
    ++version_;
}

} // namespace engine
