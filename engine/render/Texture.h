#pragma once
// A texture asset: an image the content names by key. The pixels live in an image file beside the
// asset (`file`, relative to the content folder) and are read by the renderer when it draws them.

#include "engine/core/DataAsset.h"

#include <string>

namespace engine {

class TypeRegistry;

class Texture : public DataAsset {
public:
    static void Register(TypeRegistry& registry);

    /// Size in pixels.
    int width = 0;
    int height = 0;
    /// The image file, relative to the content folder; empty for a texture made from pixels.
    std::string file;
};

} // namespace engine
