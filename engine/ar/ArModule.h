#pragma once

namespace engine {
class TypeRegistry;

/// Registers the simulated AR module's types: the world asset, the session, the tracked-pose driver,
/// the camera's AR components, planes, world meshing, location anchors, occlusion, segmentation and
/// environment probes.
void RegisterArTypes(TypeRegistry& registry);
} // namespace engine
