#pragma once
// Run-time type information for registered types: components, data assets, records (plain structs
// nested in fields) and enums, with their fields and the methods that content can call. Filled by the
// TypeRegistry; read by the content loader, by cloning and by bound calls.

#include "engine/core/Object.h"
#include "engine/core/Value.h"

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

namespace engine {

class TypeInfo;
class TypeRegistry;
class EventBase;

enum class TypeKind { GameObject, Component, Asset, Record };

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Vector2Int,
    Vector3Int,
    Quaternion,
    Color,
    Enum,
    Record,
    Array,
    ObjectRef,
    AssetReference,
    Event,
};

/// Named values of an enum, stored as int.
struct EnumInfo {
    std::string name;
    std::vector<std::pair<std::string, int>> values;

    /// The name of `value`, or its decimal text when it has none.
    std::string NameOf(int value) const;
    bool ValueOf(std::string_view name, int& value) const;
};

/// What kind of object a reference field accepts.
enum class RefKind { GameObject, Component, Asset, Any };

/// The type of a field's value, or of an array's elements.
struct FieldType {
    FieldKind kind = FieldKind::Int;
    std::string name; // for messages: "float", "ARExperience", "array of ARExperience"
    const std::type_info* enumType = nullptr;   // Enum: the C++ enum, looked up in the registry in use
    const std::type_info* recordType = nullptr; // Record: the C++ struct, looked up in the registry in use
    const FieldType* element = nullptr;
    size_t (*arraySize)(const void* array) = nullptr;
    void (*arrayResize)(void* array, size_t size) = nullptr;
    void* (*arrayAt)(void* array, size_t index) = nullptr;
    RefKind refKind = RefKind::Any;
    bool (*accepts)(const Object* object) = nullptr; // ObjectRef: is the object of the right type
    const std::type_info* refType = nullptr;         // ObjectRef: the C++ target type
    ObjectId (*getRef)(const void* field) = nullptr; // ObjectRef: the id the reference holds
    void (*setRef)(void* field, ObjectId id) = nullptr;
    EventBase* (*asEvent)(void* field) = nullptr;
    void (*copy)(void* dst, const void* src) = nullptr; // plain value copy
};

/// A registered field. `owner` is the Object* of a component or asset, or the address of a record.
struct FieldInfo {
    std::string name;
    const FieldType* type = nullptr;
    void* (*address)(void* owner, const FieldInfo& self) = nullptr;
    alignas(std::max_align_t) unsigned char member[16] = {};

    void* Address(void* owner) const { return address(owner, *this); }
};

/// The kind of one argument of a registered method.
enum class ArgKind { None, Bool, Int, Float, String, Object };

/// A method that content can bind an event to, or that SendMessage can reach (those without argument).
struct MethodInfo {
    /// Most arguments a method callable from content takes.
    static constexpr size_t kMaxArguments = 4;

    std::string name;
    /// The kind of each argument, in order; empty for a method without argument.
    std::vector<ArgKind> params;
    /// ArgKind::Object arguments: whether an object fits (null for other kinds), one per argument.
    std::vector<bool (*)(const Object*)> acceptsObjects;
    /// The kind of the only argument of a one-argument method; None for every other method.
    ArgKind arg = ArgKind::None;
    /// acceptsObjects of the only argument of a one-argument method.
    bool (*acceptsObject)(const Object*) = nullptr;
    void (*invoke)(Object* self, const MethodInfo& method, const Value* args) = nullptr;
    alignas(std::max_align_t) unsigned char member[16] = {};

    size_t Arity() const { return params.size(); }
    /// Calls the method with `args`, one per parameter (a method without argument ignores it); a value
    /// that does not fit its parameter throws std::invalid_argument.
    void Invoke(Object* self, const Value& arg) const { invoke(self, *this, &arg); }
    void Invoke(Object* self, const std::vector<Value>& args) const;
};

class TypeInfo {
public:
    TypeInfo(std::string name, TypeKind kind) : name_(std::move(name)), kind_(kind) {}

    const std::string& Name() const { return name_; }
    TypeKind Kind() const { return kind_; }
    /// The registry this type was registered in: its bases, records and enums are looked up there.
    const TypeRegistry& Registry() const { return *registry_; }
    /// The registered base type, looked up in this type's registry when first needed, so a base may be
    /// registered after the types derived from it. A base that is still not registered when it is
    /// needed is logged once as an error naming both types; the type then has its own fields only.
    const TypeInfo* Base() const;
    bool IsA(const TypeInfo& other) const;

    /// Own fields, in registration order.
    const std::vector<FieldInfo>& OwnFields() const { return fields_; }
    /// Fields of the base types first, then own.
    std::vector<const FieldInfo*> AllFields() const;
    const FieldInfo* FindField(std::string_view name) const;
    /// A method of this type or a base; null when none.
    const MethodInfo* FindMethod(std::string_view name) const;
    const std::vector<MethodInfo>& OwnMethods() const { return methods_; }

    /// Creates a new instance of a component or asset type (null for records and abstract types).
    std::unique_ptr<Object> Create() const { return factory_ ? factory_() : nullptr; }
    bool CanCreate() const { return factory_ != nullptr; }
    /// Per-frame callbacks a component of this type overrides.
    uint8_t Callbacks() const { return callbacks_; }
    /// Whether `object` is an instance of this C++ type.
    bool IsInstance(const Object* object) const { return isInstance_ && isInstance_(object); }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string name_;
    TypeKind kind_;
    const TypeRegistry* registry_ = nullptr;
    std::type_index baseKey_ = typeid(void); // typeid(void): no base
    std::string baseCppName_;                // for the error when the base is missing
    mutable const TypeInfo* base_ = nullptr;
    mutable bool baseMissingReported_ = false;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::unique_ptr<Object> (*factory_)() = nullptr;
    bool (*isInstance_)(const Object*) = nullptr;
    uint8_t callbacks_ = 0;
};

/// The C++ name of `type` as written ("Tovik::UI::PopUp"), for messages.
std::string ReadableTypeName(const std::type_info& type);

/// The TypeInfo of C++ type `type` in the registry in use (the current engine's, Engine::Types), or
/// null when no engine is current or the type is not registered there.
const TypeInfo* TypeInUse(const std::type_info& type);
/// The registered name of `value` of enum `type` in the registry in use; its decimal text when the
/// enum is not registered there or the value has no name.
std::string EnumNameInUse(const std::type_info& type, int value);

/// The TypeInfo of C++ type T in the registry in use (see TypeInUse). Objects made in code are typed
/// from it; a registry given to a content loader is asked directly.
template <class T>
const TypeInfo* TypeOf() {
    return TypeInUse(typeid(T));
}

/// The registered name of an enum value ("Single", "Game1") in the registry in use, its decimal text
/// when it has none.
template <class E>
std::string EnumName(E value) {
    return EnumNameInUse(typeid(E), static_cast<int>(value));
}

} // namespace engine
