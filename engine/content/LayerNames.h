#pragma once
// The names of the 32 object layers. A few are built in; the project names the others in its
// content file "layers.json". Content files may give an object's layer by name or by index.

#include <array>
#include <string>
#include <string_view>

namespace engine {

class LayerNames {
public:
    static constexpr int kCount = 32;

    /// The built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI".
    LayerNames();

    /// The name of `layer`; "" when it has none or is out of range.
    const std::string& NameOf(int layer) const;
    /// The layer named `name`; -1 when no layer has that name.
    int IndexOf(std::string_view name) const;
    /// Names `layer` (an empty name clears it). False when the layer is out of range.
    bool Set(int layer, std::string name);

private:
    std::array<std::string, kCount> names_;
};

} // namespace engine
