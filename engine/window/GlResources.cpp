/*
 * Uploads textures on demand and keeps them in a map by object key, so that passes asking for the
 * same asset get the same OpenGL texture. An entry is uploaded again when the asset's version or
 * size differs from what was recorded at the last upload. The white and glyph textures are made
 * once in the constructor, and the destructor deletes them together with the cached ones.
 */
#include "engine/window/GlResources.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "engine/ui/FontMetrics.h"
#include "engine/window/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {

GlResources::GlResources() {
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // OpenGL's default minifying filter expects mipmaps; with level 0 alone the texture would be
    // incomplete and not sample as white.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    atlas_ = std::make_unique<GlyphAtlas>(FontMetrics::kDefaultFontFile);
    if (atlas_->HasFont()) {
        glGenTextures(1, &glyphTexture_);
        glBindTexture(GL_TEXTURE_2D, glyphTexture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // The single channel arrives in the shader as red, which kGlyphMode reads as coverage.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize, 0, GL_RED,
                     GL_UNSIGNED_BYTE, atlas_->Pixels().data());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        Log::Error(std::string("The window renderer cannot read the interface font ") +
                   FontMetrics::kDefaultFontFile + "; texts are not drawn");
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

GlResources::~GlResources() {
    for (auto& [key, entry] : textures_)
        glDeleteTextures(1, &entry.id);
    glDeleteTextures(1, &whiteTexture_);
    if (glyphTexture_)
        glDeleteTextures(1, &glyphTexture_);
}

uint64_t GlResources::KeyOf(const Object& object) {
    const ObjectId id = object.Id();
    // Generation 2 and index 5 give 0x200000005, so objects with the same index but different
    // generations never share an entry.
    return (static_cast<uint64_t>(id.generation) << 32) | id.index;
}

unsigned GlResources::TextureFor(const Texture* texture) {
    if (!texture)
        return 0;
    // Pixels set in code win; otherwise the pixels of the texture's image file, read on first use.
    const bool fromFile = !texture->isReadable();
    // The image sizes are asked for only after the file has loaded; an empty path is never tried.
    if (fromFile && (texture->file.empty() || !texture->LoadImageFile()))
        return 0;
    const int width = fromFile ? texture->imageWidth() : texture->width;
    const int height = fromFile ? texture->imageHeight() : texture->height;
    // A first request creates an entry with id 0, which fails the test below and leads to an
    // upload.
    TextureEntry& entry = textures_[KeyOf(*texture)];
    if (entry.id && entry.version == texture->Version() && entry.width == width && entry.height == height)
        return entry.id;
    if (!entry.id)
        glGenTextures(1, &entry.id);
    // An upload leaves this texture bound, while a cache hit changes no binding, so callers must
    // bind the returned id themselves.
    glBindTexture(GL_TEXTURE_2D, entry.id);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 fromFile ? texture->imageData().data() : texture->pixelData().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Clamping keeps linear filtering from mixing in the opposite edge at the border.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    entry.version = texture->Version();
    entry.width = width;
    entry.height = height;
    return entry.id;
}

} // namespace engine
