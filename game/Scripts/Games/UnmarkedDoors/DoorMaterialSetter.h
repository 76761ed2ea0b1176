#pragma once
// A door's look: when enabled it picks one of `materials` at random, each equally likely, and gives it
// to both the door's and its frame's renderer. A setter without materials leaves the door as it is,
// with a warning.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <vector>

namespace engine {
class Material;
class Renderer;
class TypeRegistry;
} // namespace engine

namespace Tovik::Games {

class DoorMaterialSetter : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The looks to choose from; at least one.
    std::vector<engine::Ref<engine::Material>> materials;
    engine::Ref<engine::Renderer> doorRenderer;
    engine::Ref<engine::Renderer> doorFrameRenderer;

    void OnEnable() override;
};

} // namespace Tovik::Games
