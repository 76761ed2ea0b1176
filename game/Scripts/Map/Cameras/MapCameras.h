#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers the map's camera components: the orbit camera controller with its gesture settings, the
/// top-down camera controller and the drag-orbit rig.
void RegisterMapCameras(engine::TypeRegistry& registry);
