#pragma once

namespace engine {
class TypeRegistry;
/// Registers the render module's types.
void RegisterRenderTypes(TypeRegistry& registry);
} // namespace engine
