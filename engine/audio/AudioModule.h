#pragma once

namespace engine {
class TypeRegistry;
/// Registers the audio module's types (clips, sources, listeners).
void RegisterAudioTypes(TypeRegistry& registry);
} // namespace engine
