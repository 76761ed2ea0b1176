#pragma once
// Base of data assets: immutable records authored in content (catalogues, instruction cards, grids),
// referred to by key from content files and by Ref from code. An asset's name is its file name.

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
public:
    /// The content key the asset was loaded from.
    const std::string& key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

private:
    std::string key_;
};

} // namespace engine
