#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers the types of game/Scripts/ARSession: the scan gate, the placement footprint, the reduced AR
/// session controller and the AR scene's back-button component.
void RegisterARSessionFolder(engine::TypeRegistry& registry);
