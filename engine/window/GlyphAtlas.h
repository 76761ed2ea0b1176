#pragma once
// The interface font's glyphs baked once into one 8-bit coverage image with stb_truetype, at a fixed
// pixel size, for drawing text at any size by scaling the glyph quads. Covers printable ASCII,
// Latin-1 and a few common punctuation marks; other characters draw as '?'.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    /// Atlas image size in pixels (square).
    static constexpr int kSize = 1024;
    /// Pixel height of one em in the atlas.
    static constexpr float kBakeSize = 48;

    /// One glyph quad for a pen at the origin, in pixels at kBakeSize with y down from the baseline,
    /// and its place in the atlas (texture fractions, v down from the top row).
    struct Quad {
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float advance = 0;
    };

    /// Reads `fontFile`; without it the atlas is empty (HasFont false) and no text is drawn.
    explicit GlyphAtlas(const std::string& fontFile);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    bool HasFont() const;
    /// Coverage bytes, kSize x kSize, rows from the top.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    /// The quad of code point `c` (or of '?' when it is not baked).
    Quad GlyphQuad(char32_t c) const;
    /// Extra advance between `a` and `b` from the font's pair kerning, pixels at kBakeSize.
    float Kerning(char32_t a, char32_t b) const;

private:
    struct Data;
    std::unique_ptr<Data> data_;
    std::vector<uint8_t> pixels_;
};

} // namespace engine
