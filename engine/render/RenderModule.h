#pragma once

namespace engine {
class Engine;
class NullRenderBackend;
class TypeRegistry;

/// Registers the render module's types.
void RegisterRenderTypes(TypeRegistry& registry);

/// Installs a new null backend on `engine` (headless runs and tests), replacing any backend it had;
/// returns it (owned by the engine, never null).
NullRenderBackend& InstallNullRenderer(Engine& engine);
} // namespace engine
