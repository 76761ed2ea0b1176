#pragma once
// The type registry. Each class registers its type, fields and methods once, in a
// `static void Register(TypeRegistry&)` of its own .cpp; each module gathers its classes in one
// registration function, and RegisterEngineTypes (engine/modules) gathers the engine's modules; the
// game gathers its folders' functions in RegisterGameTypes. Everything is called explicitly at
// start-up; nothing registers itself. Registering a type again in the same registry is ignored, so
// every registration function may run more than once (every test program runs them).
//
//   void GlobalSettings::Register(TypeRegistry& r) {
//       r.Component<GlobalSettings>("GlobalSettings")
//           .Field("overideToPromo", &GlobalSettings::overideToPromo)
//           .Field("experiencePopupScanDistance", &GlobalSettings::experiencePopupScanDistance);
//   }
//
// Order does not matter: a type may be registered before its base (the base is looked up when first
// needed, see TypeInfo::Base), and record and enum fields find their types when they are read.
// Each registry holds its own table (types, records and enums) and starts with the core types
// (GameObject, Component, Behaviour, Transform), which every other type derives from; a registry sees
// only what was registered in it. There is no process-wide registry: each engine has one (its own, or
// one it is given; Engine::Types), which types the objects made in code (TypeOf<T>), and a content
// loader is handed the registry it reads with. Cloning and writing look records and enums up in the
// registry of the object's own type.
//
// Field types: bool, int, float, double, std::string, the maths vectors, Quaternion, Color, registered
// enums, registered records, std::vector of any of these, Ref<T> to game objects, components and data
// assets, AssetReference, and Event<...>. Methods callable from content take no argument, or up to four
// arguments each of bool, int, float, a text, an enum or a Ref; content binds them with constants (or,
// for a one-argument method, the event's own argument).

#include "engine/core/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeInfo.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

template <class T>
struct IsStdVector : std::false_type {};
template <class T, class A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};

/// The field type description of C++ type T (one static instance per type).
template <class T>
const FieldType& FieldTypeOf();

namespace detail {
template <class T>
FieldType MakeFieldType() {
    FieldType t;
    if constexpr (std::is_copy_assignable_v<T>)
        t.copy = [](void* dst, const void* src) { *static_cast<T*>(dst) = *static_cast<const T*>(src); };
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = FieldKind::Bool, t.name = "boolean";
    } else if constexpr (std::is_same_v<T, int>) {
        t.kind = FieldKind::Int, t.name = "integer";
    } else if constexpr (std::is_same_v<T, float>) {
        t.kind = FieldKind::Float, t.name = "number";
    } else if constexpr (std::is_same_v<T, double>) {
        t.kind = FieldKind::Double, t.name = "number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = FieldKind::String, t.name = "text";
    } else if constexpr (std::is_same_v<T, Vector2>) {
        t.kind = FieldKind::Vector2, t.name = "Vector2";
    } else if constexpr (std::is_same_v<T, Vector3>) {
        t.kind = FieldKind::Vector3, t.name = "Vector3";
    } else if constexpr (std::is_same_v<T, Vector4>) {
        t.kind = FieldKind::Vector4, t.name = "Vector4";
    } else if constexpr (std::is_same_v<T, Vector2Int>) {
        t.kind = FieldKind::Vector2Int, t.name = "Vector2Int";
    } else if constexpr (std::is_same_v<T, Vector3Int>) {
        t.kind = FieldKind::Vector3Int, t.name = "Vector3Int";
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        t.kind = FieldKind::Quaternion, t.name = "Quaternion";
    } else if constexpr (std::is_same_v<T, Color>) {
        t.kind = FieldKind::Color, t.name = "Color";
    } else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int), "registered enums are stored as int");
        t.kind = FieldKind::Enum;
        t.enumType = &typeid(T);
        t.name = "enum";
    } else if constexpr (std::is_base_of_v<AssetReference, T>) {
        t.kind = FieldKind::AssetReference, t.name = "content reference";
    } else if constexpr (std::is_base_of_v<EventBase, T>) {
        t.kind = FieldKind::Event, t.name = "event";
        t.asEvent = [](void* field) -> EventBase* { return static_cast<T*>(field); };
        t.copy = nullptr;
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        t.kind = FieldKind::ObjectRef;
        t.refKind = std::is_same_v<Target, GameObject>             ? RefKind::GameObject
                    : std::is_base_of_v<engine::Component, Target> ? RefKind::Component
                    : std::is_base_of_v<DataAsset, Target>         ? RefKind::Asset
                                                                   : RefKind::Any;
        t.accepts = [](const Object* o) { return dynamic_cast<const Target*>(o) != nullptr; };
        t.refType = &typeid(Target);
        t.getRef = [](const void* f) { return static_cast<const T*>(f)->Id(); };
        t.setRef = [](void* f, ObjectId id) { *static_cast<T*>(f) = T::FromId(id); };
        t.name = "reference";
    } else if constexpr (IsStdVector<T>::value) {
        using E = typename T::value_type;
        t.kind = FieldKind::Array;
        t.element = &FieldTypeOf<E>();
        t.name = "array of " + t.element->name;
        t.arraySize = [](const void* a) { return static_cast<const T*>(a)->size(); };
        t.arrayResize = [](void* a, size_t n) { static_cast<T*>(a)->resize(n); };
        t.arrayAt = [](void* a, size_t i) -> void* { return &(*static_cast<T*>(a))[i]; };
    } else {
        static_assert(std::is_class_v<T>, "unsupported field type");
        t.kind = FieldKind::Record;
        t.recordType = &typeid(T);
        t.name = "record";
    }
    return t;
}

template <class D>
D ArgumentAs(const Value& v) {
    if constexpr (std::is_same_v<D, bool>)
        return v.AsBool();
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(v.AsFloat());
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return D(v.AsString());
    else if constexpr (IsRef<D>::value)
        return D::FromId(v.AsObject());
    else if constexpr (std::is_pointer_v<D>)
        return dynamic_cast<D>(Object::Find(v.AsObject()));
    else
        static_assert(sizeof(D) == 0, "unsupported method argument type");
}

template <class D>
constexpr ArgKind ArgKindOf() {
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_enum_v<D> || std::is_integral_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}

/// For a Ref or pointer argument: whether an object fits it; null for the other kinds.
template <class D>
constexpr bool (*AcceptsOf())(const Object*) {
    if constexpr (IsRef<D>::value) {
        using Target = typename IsRef<D>::Target;
        return [](const Object* o) { return dynamic_cast<const Target*>(o) != nullptr; };
    } else if constexpr (std::is_pointer_v<D>) {
        using Target = std::remove_cv_t<std::remove_pointer_t<D>>;
        return [](const Object* o) { return dynamic_cast<const Target*>(o) != nullptr; };
    } else {
        return nullptr;
    }
}

template <class T>
Object* CastOwner(void* owner) {
    return static_cast<Object*>(owner);
}
} // namespace detail

template <class T>
const FieldType& FieldTypeOf() {
    static const FieldType type = detail::MakeFieldType<T>();
    return type;
}

/// Adds fields and methods to one registered type.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo* info) : info_(info) {}

    /// A field of T (or of a base of T) that content files can set by `name`.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base of it");
        if (!info_)
            return *this;
        FieldInfo f;
        f.name = std::move(name);
        f.type = &FieldTypeOf<M>();
        static_assert(sizeof(member) <= sizeof(f.member));
        std::memcpy(f.member, &member, sizeof(member));
        f.address = [](void* owner, const FieldInfo& self) -> void* {
            M C::*m;
            std::memcpy(&m, self.member, sizeof(m));
            T* object;
            if constexpr (std::is_base_of_v<Object, T>)
                object = static_cast<T*>(static_cast<Object*>(owner));
            else
                object = static_cast<T*>(owner);
            return &(object->*m);
        };
        info_->fields_.push_back(std::move(f));
        return *this;
    }

    /// A method content can bind events to (with constant arguments, or a one-argument method with the
    /// event's own argument), or SendMessage can reach (those without argument). At most
    /// MethodInfo::kMaxArguments arguments, each of bool, int, float, a text, an enum or a Ref.
    template <class C, class R, class... A>
    TypeBuilder& Method(std::string name, R (C::*method)(A...)) {
        static_assert(sizeof...(A) <= MethodInfo::kMaxArguments, "too many arguments for a bound method");
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base of it");
        if (!info_)
            return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.params = {detail::ArgKindOf<std::remove_cvref_t<A>>()...};
        m.acceptsObjects = {detail::AcceptsOf<std::remove_cvref_t<A>>()...};
        if constexpr (sizeof...(A) == 1) {
            m.arg = m.params.front();
            m.acceptsObject = m.acceptsObjects.front();
        }
        m.invoke = [](Object* self, const MethodInfo& mi, const Value* args) {
            R (C::*p)(A...);
            std::memcpy(&p, mi.member, sizeof(p));
            C* object = static_cast<C*>(static_cast<T*>(self));
            [&]<size_t... I>(std::index_sequence<I...>) {
                (void)args;
                (object->*p)(detail::ArgumentAs<std::remove_cvref_t<A>>(args[I])...);
            }
            (std::index_sequence_for<A...>{});
        };
        static_assert(sizeof(method) <= sizeof(m.member));
        std::memcpy(m.member, &method, sizeof(method));
        info_->methods_.push_back(std::move(m));
        return *this;
    }

private:
    TypeInfo* info_;
};

/// Adds the named values of one registered enum.
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(EnumInfo* info) : info_(info) {}
    EnumBuilder& Value(std::string name, E value) {
        if (info_)
            info_->values.emplace_back(std::move(name), static_cast<int>(value));
        return *this;
    }

private:
    EnumInfo* info_;
};

class TypeRegistry {
public:
    /// A registry with the core types only.
    TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    /// Registers component type T, derived from Base (Behaviour unless given; registered before or
    /// after T).
    template <class T, class Base = Behaviour>
    TypeBuilder<T> Component(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<Base, T>);
        TypeInfo* info = Add<T, Base>(std::move(name), TypeKind::Component);
        if (info)
            info->callbacks_ = engine::Component::CallbacksOf<T>();
        return TypeBuilder<T>(info);
    }

    /// Registers data-asset type T.
    template <class T, class Base = DataAsset>
    TypeBuilder<T> Asset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T> && std::is_base_of_v<Base, T>);
        return TypeBuilder<T>(Add<T, Base>(std::move(name), TypeKind::Asset));
    }

    /// Registers a record: a plain struct held by value in fields.
    template <class T>
    TypeBuilder<T> Record(std::string name) {
        return TypeBuilder<T>(Add<T, T>(std::move(name), TypeKind::Record));
    }

    /// Registers the game object type itself (for methods such as SetActive).
    TypeBuilder<GameObject> GameObjectType();

    /// Registers enum E under `name`, its values added through the builder.
    template <class E>
    EnumBuilder<E> Enum(std::string name) {
        static_assert(std::is_enum_v<E>);
        return EnumBuilder<E>(AddEnum(std::move(name), typeid(E)));
    }

    /// The type registered under `name`, or null.
    const TypeInfo* Find(std::string_view name) const;
    /// The type registered for C++ type `type`, or null.
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    std::vector<const TypeInfo*> Types() const;
    /// The enum registered for C++ enum `type`, or null.
    const EnumInfo* FindEnum(std::type_index type) const;

    /// The registered record type of a Record field type, or null when it is not registered here.
    const TypeInfo* RecordOf(const FieldType& type) const;
    /// The registered enum of an Enum field type, or null when it is not registered here.
    const EnumInfo* EnumOf(const FieldType& type) const;

private:
    template <class T, class Base>
    TypeInfo* Add(std::string name, TypeKind kind) {
        if (byType_.contains(std::type_index(typeid(T))))
            return nullptr; // already registered
        auto info = std::make_unique<TypeInfo>(name, kind);
        if constexpr (!std::is_same_v<T, Base>) {
            info->baseKey_ = typeid(Base);
            info->baseCppName_ = ReadableTypeName(typeid(Base));
        }
        if constexpr (std::is_base_of_v<Object, T>) {
            info->isInstance_ = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info->factory_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        return Insert(std::move(info), typeid(T));
    }
    TypeInfo* Insert(std::unique_ptr<TypeInfo> info, std::type_index type);
    /// The new enum's information, or null when `type` is registered already.
    EnumInfo* AddEnum(std::string name, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

/// Registers the core module's own types (game objects, transforms, components, behaviours); every
/// registry has them from the start, so calling it is never needed but harmless.
void RegisterCoreTypes(TypeRegistry& registry);

} // namespace engine
