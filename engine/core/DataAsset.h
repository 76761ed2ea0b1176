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

    /// Checks the fields together, once content has set all of them (a name that must match another
    /// field, keys that must be in order): empty when the asset is usable, else the reason, starting
    /// with the place in the file ("fields.states[2].to: ..."). The content loader then refuses the
    /// file with that reason.
    virtual std::string CheckFields() const { return {}; }

private:
    std::string key_;
};

} // namespace engine
