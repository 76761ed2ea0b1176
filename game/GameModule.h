#pragma once

namespace engine {
class TypeRegistry;
}

/// Registers every type of the engine (RegisterEngineTypes) and of the game: the types of game/ itself
/// and each folder's registration function. Calling it again changes nothing.
void RegisterGameTypes(engine::TypeRegistry& registry);
