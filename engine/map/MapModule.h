#pragma once

namespace engine {
class TypeRegistry;

/// Registers the street map's types (StreetMap, MarkerManager, MarkerInstance, MapLocationService and
/// the MarkerItem record).
void RegisterMapTypes(TypeRegistry& registry);
} // namespace engine
