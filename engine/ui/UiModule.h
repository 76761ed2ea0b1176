#pragma once

namespace engine {
class TypeRegistry;
/// Registers the interface module's types: every component with its content fields and methods, its
/// records (Rect, RectOffset) and enums. Registers the input module's types too, which it builds on.
void RegisterUiTypes(TypeRegistry& registry);
} // namespace engine
