#pragma once
// What the window renderer's passes share: the OpenGL textures of texture assets (uploaded on first
// use, again when their pixels change), a 1 x 1 white texture for what is drawn untextured, and the
// interface font's glyph atlas with its texture. Textures draw from their pixel buffers, else from
// their image files. Needs the window's OpenGL context current for its whole life.

#include <cstdint>
#include <map>
#include <memory>

namespace engine {

class GlyphAtlas;
class Object;
class Texture;

class GlResources {
public:
    /// The modes of the textured fragment shader (Textured.glsl): the texture's colour times the
    /// tint, or the texture's red channel as the coverage of the tint (glyphs).
    static constexpr int kColorMode = 0;
    static constexpr int kGlyphMode = 1;

    /// Makes the white texture and reads the interface font (an error is logged when it cannot be
    /// read: texts are then not drawn).
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    unsigned WhiteTexture() const { return whiteTexture_; }
    /// The OpenGL texture of `texture`, uploaded again when it changed; 0 for null or a texture
    /// without pixels.
    unsigned TextureFor(const Texture* texture);
    /// The interface font's glyphs.
    const GlyphAtlas& Atlas() const { return *atlas_; }
    /// The glyph atlas's coverage texture; 0 when the font could not be read.
    unsigned GlyphTexture() const { return glyphTexture_; }

    /// A key for caches of what is uploaded per object: its id and generation.
    static uint64_t KeyOf(const Object& object);

private:
    struct TextureEntry {
        unsigned id = 0;
        int version = -1;
        int width = 0;
        int height = 0;
    };

    unsigned whiteTexture_ = 0;
    unsigned glyphTexture_ = 0;
    std::unique_ptr<GlyphAtlas> atlas_;
    std::map<uint64_t, TextureEntry> textures_;
};

} // namespace engine
