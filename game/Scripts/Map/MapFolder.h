#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers the map's own types: the player on the map, the marker taps, the avatar choice and the
/// map object's inert components (the cameras have RegisterMapCameras).
void RegisterMapFolder(engine::TypeRegistry& registry);
