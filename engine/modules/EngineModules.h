#pragma once
// The engine's one registration entry point. Each module gathers its own classes in one function
// (RegisterCoreTypes, RegisterInputTypes, RegisterRenderTypes, RegisterUiTypes, RegisterAudioTypes, RegisterMapTypes);
// this calls every one of them, so the game registers the engine with one call and never names the
// modules. Modules without types of their own (content, tween, device) have no function.

namespace engine {

class TypeRegistry;

/// Registers the types of every engine module. Calling it again changes nothing.
void RegisterEngineTypes(TypeRegistry& registry);

} // namespace engine
