#pragma once

namespace engine {
class TypeRegistry;
/// Registers the input module's types (the touch phase enum).
void RegisterInputTypes(TypeRegistry& registry);
} // namespace engine
