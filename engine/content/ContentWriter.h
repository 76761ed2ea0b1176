#pragma once
// Writes live objects back to the content format: an object tree (a template or a scene) or a data
// asset. Every registered field is written with its current value; references to objects inside the
// written tree become local ids, references to data assets their keys, and events their bound calls.
// What the format cannot hold is left out with a warning: components of unregistered types,
// references to objects outside the tree, and calls bound to such objects.

#include "engine/content/LayerNames.h"

#include <string>
#include <vector>

namespace engine {

class DataAsset;
class GameObject;
class Scene;

class ContentWriter {
public:
    /// A writer naming layers as `layers` does (by index where a layer has no name).
    explicit ContentWriter(const LayerNames& layers = LayerNames());

    /// The object-tree file text of `roots` and everything below them, the roots in the given order.
    std::string WriteObjects(const std::vector<const GameObject*>& roots) const;
    /// The template file text of `root` and everything below it.
    std::string WriteTemplate(const GameObject& root) const { return WriteObjects({&root}); }
    /// The scene file text of the root objects of `scene`.
    std::string WriteScene(const Scene& scene) const;
    /// The data-asset file text of `asset`.
    std::string WriteAsset(const DataAsset& asset) const;

private:
    LayerNames layers_;
};

} // namespace engine
