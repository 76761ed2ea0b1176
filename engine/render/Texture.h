#pragma once
// A texture asset: an image the content names by key. The pixels live in a PNG file beside the asset
// (`file`, looked up in the content folder, then in the media folder of the images made at build time),
// read once when a renderer first asks for them (LoadImageFile), or, for a texture made from pixels
// (Create), in an RGBA pixel buffer of 8 bits per channel held here. A file that is missing or
// unreadable logs one error naming the texture and the file. Pixel rows run from the bottom of the
// image (y = 0) to its top; x from left to right. Main thread only.

#include "engine/core/DataAsset.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class TypeRegistry;

class Texture : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// A texture of `width` x `height` pixels (each at least 1) with a pixel buffer, all transparent black.
    static std::unique_ptr<Texture> Create(int width, int height);

    /// The first folder a relative `file` is looked up in; empty is the working folder. The folders
    /// belong to the current engine: a new one starts with none, and the setters need one.
    static void SetContentFolder(std::string folder);
    static const std::string& ContentFolder();
    /// The second folder a relative `file` is looked up in, when it is not in the content folder; empty
    /// for none.
    static void SetMediaFolder(std::string folder);
    static const std::string& MediaFolder();

    /// Size in pixels.
    int width = 0;
    int height = 0;
    /// The image file, relative to the content folder; empty for a texture made from pixels.
    std::string file;

    /// True when the texture has a pixel buffer (made by Create).
    bool isReadable() const { return !pixels_.empty(); }
    /// Sets pixel (x, y); components are clamped to 0..1 and rounded to 8 bits. Ignored outside the
    /// image or without a pixel buffer.
    void SetPixel(int x, int y, Color color);
    /// Sets every pixel, row by row from the bottom; needs exactly width * height colours, else nothing
    /// changes and an error is logged.
    void SetPixels(const std::vector<Color>& colors);
    /// The colour of pixel (x, y) as stored (8 bits per channel); transparent black outside the image or
    /// without a pixel buffer.
    Color GetPixel(int x, int y) const;
    /// Marks the pixel changes made so far as ready for the backends to upload.
    void Apply();
    /// Number of Apply calls so far; a backend re-uploads when it differs from what it last saw.
    int Version() const { return version_; }
    /// RGBA bytes, row by row from the bottom; empty without a pixel buffer.
    const std::vector<uint8_t>& pixelData() const { return pixels_; }

    /// Reads `file` now when it has not been read (or tried) yet; true when its pixels are there.
    bool LoadImageFile() const;
    /// The pixels read from `file` as RGBA bytes, row by row from the bottom; empty before
    /// LoadImageFile or when the file could not be read.
    const std::vector<uint8_t>& imageData() const { return image_; }
    /// Size in pixels of the image read from `file`; 0 without one.
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }

private:
    std::vector<uint8_t> pixels_;
    int version_ = 0;
    mutable bool imageTried_ = false;
    mutable std::vector<uint8_t> image_;
    mutable int imageWidth_ = 0;
    mutable int imageHeight_ = 0;
};

} // namespace engine
