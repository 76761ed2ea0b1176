#pragma once
// A set of object layers, one bit per layer (bit i for layer i), as queries take it. Layers are named
// by the content's layer names (LayerNames: the built-in ones and those of "layers.json"), read from
// the current engine's content library; without one, only the built-in names are known.
//
// In content a mask is a record: `{"layers": ["ExperienceIcons", "Default"]}`, `{"value": 257}`, or
// both (their union). Names are looked up each time bits() is asked, so a mask read before the layer
// names were opened still means what it says.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeRegistry;

struct LayerMask {
    static void Register(TypeRegistry& registry);

    /// Layers by bit.
    int value = 0;
    /// Layers by name; a name no layer has adds nothing.
    std::vector<std::string> layers;

    /// `value` with the bits of `layers` added.
    int bits() const;

    /// The layer named `name`, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    /// The name of layer `layer`; "" when it has none.
    static std::string LayerToName(int layer);
    /// The bits of the named layers; names no layer has add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
};

} // namespace engine
