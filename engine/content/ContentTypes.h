#pragma once
// Registration of the content module's own types.

namespace engine {

class TypeRegistry;

/// Registers the content module's types; the module has none of its own yet, so this adds nothing.
void RegisterContentTypes(TypeRegistry& registry);

} // namespace engine
