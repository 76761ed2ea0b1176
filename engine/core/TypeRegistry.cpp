/*
 * Stores registered types and enums and looks them up by C++ type or, for types, also by name.
 * Registration ends in Insert or AddEnum, whose result goes to a builder; a repeated registration
 * yields null, which makes the builder ignore its calls. Entries are held by unique_ptr, so raw
 * pointers to them stay valid while the tables grow.
 */
#include "engine/core/TypeRegistry.h"

namespace engine {

TypeRegistry::TypeRegistry() {
    RegisterCoreTypes(*this);
}

TypeInfo* TypeRegistry::Insert(std::unique_ptr<TypeInfo> info, std::type_index type) {
    TypeInfo* raw = info.get();
    raw->registry_ = this;
    byType_.emplace(type, raw);
    // Assignment lets a later type take over a name already in use; both stay reachable through
    // byType_.
    byName_[raw->Name()] = raw;
    types_.push_back(std::move(info));
    return raw;
}

TypeBuilder<GameObject> TypeRegistry::GameObjectType() {
    // Without this check, a second RegisterCoreTypes run would add another GameObject entry with
    // its own SetActive.
    if (byType_.contains(std::type_index(typeid(GameObject))))
        return TypeBuilder<GameObject>(nullptr);
    auto info = std::make_unique<TypeInfo>("GameObject", TypeKind::GameObject);
    info->isInstance_ = [](const Object* o) { return dynamic_cast<const GameObject*>(o) != nullptr; };
    return TypeBuilder<GameObject>(Insert(std::move(info), typeid(GameObject)));
}

EnumInfo* TypeRegistry::AddEnum(std::string name, std::type_index type) {
    // One lookup both tests for the enum and reserves a null slot, filled just below.
    auto [it, added] = enums_.try_emplace(type);
    if (!added)
        return nullptr; // already registered
    it->second = std::make_unique<EnumInfo>();
    it->second->name = std::move(name);
    return it->second.get();
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums_.find(type);
    return it == enums_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeRegistry::RecordOf(const FieldType& type) const {
    return type.recordType ? Find(std::type_index(*type.recordType)) : nullptr;
}

const EnumInfo* TypeRegistry::EnumOf(const FieldType& type) const {
    return type.enumType ? FindEnum(std::type_index(*type.enumType)) : nullptr;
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

// Component is passed as its own base, which leaves baseKey_ at typeid(void), the mark for no
// base. Behaviour must name its base because the default is Behaviour itself.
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
