/*
 * Gives a door and its frame one randomly drawn material each time the component is enabled, so
 * disabling and enabling it again may change the look.
 */
#include "game/Scripts/Games/UnmarkedDoors/DoorMaterialSetter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Tovik::Games {

void DoorMaterialSetter::Register(engine::TypeRegistry& r) {
    r.Component<DoorMaterialSetter>("DoorMaterialSetter")
        .Field("materials", &DoorMaterialSetter::materials)
        .Field("doorRenderer", &DoorMaterialSetter::doorRenderer)
        .Field("doorFrameRenderer", &DoorMaterialSetter::doorFrameRenderer);
}

void DoorMaterialSetter::OnEnable() {
    if (materials.empty()) {
        engine::Log::Warning("The door " + gameObject().name() +
                             " has no materials to choose from; its look stays.");
        return;
    }
    // A single draw serves both renderers, which keeps door and frame matching; the empty list has
    // been ruled out above, so there is always an index to draw.
    const int pick =
        engine::Engine::Current().Service<engine::Random>().Range(0, static_cast<int>(materials.size()));
    engine::Material* material = materials[static_cast<size_t>(pick)].Get();
    // Either renderer may be unset; the other still gets the material.
    if (doorRenderer)
        doorRenderer->SetSharedMaterial(material);
    if (doorFrameRenderer)
        doorFrameRenderer->SetSharedMaterial(material);
}

} // namespace Tovik::Games
