/*
 * Maps layer indices to names and back over one fixed array, in which an empty string marks a
 * layer without a name.
 */
#include "engine/content/LayerNames.h"

namespace engine {

LayerNames::LayerNames() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

const std::string& LayerNames::NameOf(int layer) const {
    static const std::string kNone;
    return layer >= 0 && layer < kCount ? names_[static_cast<size_t>(layer)] : kNone;
}

int LayerNames::IndexOf(std::string_view name) const {
    // Without this check an empty name would match the first unnamed layer, index 3 with the
    // built-in names.
    if (name.empty())
        return -1;
    for (int i = 0; i < kCount; ++i)
        if (names_[static_cast<size_t>(i)] == name)
            return i;
    return -1;
}

bool LayerNames::Set(int layer, std::string name) {
    if (layer < 0 || layer >= kCount)
        return false;
    names_[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

} // namespace engine
