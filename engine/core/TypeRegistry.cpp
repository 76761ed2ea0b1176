#include "engine/core/TypeRegistry.h"

namespace engine {

TypeRegistry::TypeRegistry() {
    RegisterCoreTypes(*this);
}

TypeRegistry::TypeRegistry(GlobalTag) : global_(true) {
    RegisterCoreTypes(*this);
}

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry{GlobalTag{}};
    return registry;
}

TypeInfo* TypeRegistry::Insert(std::unique_ptr<TypeInfo> info, std::type_index type) {
    TypeInfo* raw = info.get();
    raw->registry_ = this;
    byType_.emplace(type, raw);
    byName_[raw->Name()] = raw;
    types_.push_back(std::move(info));
    return raw;
}

TypeBuilder<GameObject> TypeRegistry::GameObjectType() {
    if (byType_.contains(std::type_index(typeid(GameObject))))
        return TypeBuilder<GameObject>(nullptr);
    auto info = std::make_unique<TypeInfo>("GameObject", TypeKind::GameObject);
    info->isInstance_ = [](const Object* o) { return dynamic_cast<const GameObject*>(o) != nullptr; };
    TypeInfo* raw = Insert(std::move(info), typeid(GameObject));
    if (global_)
        TypeSlot<GameObject>() = raw;
    return TypeBuilder<GameObject>(raw);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::Types() const {
    std::vector<const TypeInfo*> out;
    for (auto& t : types_)
        out.push_back(t.get());
    return out;
}

void RegisterCoreTypes(TypeRegistry& r) {
    r.GameObjectType()
        .Method("SetActive", &GameObject::SetActive)
        .Method("SendMessage", &GameObject::SendMessage);
    // Component and Behaviour are bases only: they have no factory of their own worth using, but they
    // carry the methods every component shares.
    r.Component<engine::Component, engine::Component>("Component");
    r.Component<Behaviour, engine::Component>("Behaviour").Method("SetEnabled", &Behaviour::SetEnabled);
    Transform::Register(r);
    r.Enum<LoadSceneMode>("LoadSceneMode")
        .Value("Single", LoadSceneMode::Single)
        .Value("Additive", LoadSceneMode::Additive);
}

} // namespace engine
