#pragma once
// A reference to an entry of the content-bundle service (a template, a scene or a data asset) by its
// key. It may be unset. Two references are the same reference only when they are the same field or
// element (identity), not when their keys match.

#include <string>

namespace engine {

struct AssetReference {
    std::string key;

    bool IsSet() const { return !key.empty(); }
    /// The key as text, for logs ("" when unset).
    const std::string& ToString() const { return key; }
};

} // namespace engine
