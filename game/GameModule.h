#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers every type of the engine modules and of the game, once per process (later calls do
/// nothing).
void RegisterGameTypes(engine::TypeRegistry& registry);
