#pragma once
// The type registry. Each class registers its type, fields and methods once, in a
// `static void Register(TypeRegistry&)` of its own .cpp; each module gathers its classes in one
// registration function, called explicitly at start-up. Registering a type again is ignored, so every
// registration function may run more than once (every test program runs them).
//
//   void GlobalSettings::Register(TypeRegistry& r) {
//       r.Component<GlobalSettings>("GlobalSettings")
//           .Field("overideToPromo", &GlobalSettings::overideToPromo)
//           .Field("experiencePopupScanDistance", &GlobalSettings::experiencePopupScanDistance);
//   }
//
// Field types: bool, int, float, double, std::string, the maths vectors, Quaternion, Color, registered
// enums, registered records, std::vector of any of these, Ref<T> to game objects, components and data
// assets, AssetReference, and Event<...>. Methods callable from content take no argument or one of
// bool, int, float, a text, an enum or a Ref.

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
        t.enumInfo = &EnumSlot<T>();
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
        t.refType = &TypeSlot<Target>();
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
        t.recordType = &TypeSlot<T>();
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

    /// A method content can bind events to, or SendMessage can reach (those without argument).
    template <class C, class R>
    TypeBuilder& Method(std::string name, R (C::*method)()) {
        return AddMethod<C>(std::move(name), method, ArgKind::None,
                            [](Object* self, const MethodInfo& mi, const Value&) {
                                R (C::*m)();
                                std::memcpy(&m, mi.member, sizeof(m));
                                (static_cast<C*>(static_cast<T*>(self))->*m)();
                            });
    }

    template <class C, class R, class A>
    TypeBuilder& Method(std::string name, R (C::*method)(A)) {
        using D = std::remove_cvref_t<A>;
        TypeBuilder& b =
            AddMethod<C>(std::move(name), method, detail::ArgKindOf<D>(),
                         [](Object* self, const MethodInfo& mi, const Value& v) {
                             R (C::*m)(A);
                             std::memcpy(&m, mi.member, sizeof(m));
                             (static_cast<C*>(static_cast<T*>(self))->*m)(detail::ArgumentAs<D>(v));
                         });
        if constexpr (IsRef<D>::value) {
            using Target = typename IsRef<D>::Target;
            if (info_) {
                info_->methods_.back().acceptsObject = [](const Object* o) {
                    return dynamic_cast<const Target*>(o) != nullptr;
                };
                info_->methods_.back().argType = &TypeSlot<Target>();
            }
        } else if constexpr (std::is_pointer_v<D>) {
            using Target = std::remove_cv_t<std::remove_pointer_t<D>>;
            if (info_) {
                info_->methods_.back().acceptsObject = [](const Object* o) {
                    return dynamic_cast<const Target*>(o) != nullptr;
                };
                info_->methods_.back().argType = &TypeSlot<Target>();
            }
        }
        return b;
    }

private:
    template <class C, class P>
    TypeBuilder& AddMethod(std::string name, P method, ArgKind arg,
                           void (*invoke)(Object*, const MethodInfo&, const Value&)) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the type or a base of it");
        if (!info_)
            return *this;
        MethodInfo m;
        m.name = std::move(name);
        m.arg = arg;
        m.invoke = invoke;
        static_assert(sizeof(method) <= sizeof(m.member));
        std::memcpy(m.member, &method, sizeof(method));
        info_->methods_.push_back(std::move(m));
        return *this;
    }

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
    /// The process-wide registry.
    static TypeRegistry& Global();

    /// Registers component type T, derived from Base (which must be registered first, unless it is
    /// Component or Behaviour).
    template <class T, class Base = Behaviour>
    TypeBuilder<T> Component(std::string name) {
        static_assert(std::is_base_of_v<engine::Component, T> && std::is_base_of_v<Base, T>);
        TypeInfo* info = Add<T>(std::move(name), TypeKind::Component, TypeSlot<Base>());
        if (info)
            info->callbacks_ = engine::Component::CallbacksOf<T>();
        return TypeBuilder<T>(info);
    }

    /// Registers data-asset type T.
    template <class T, class Base = DataAsset>
    TypeBuilder<T> Asset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T> && std::is_base_of_v<Base, T>);
        return TypeBuilder<T>(Add<T>(std::move(name), TypeKind::Asset, TypeSlot<Base>()));
    }

    /// Registers a record: a plain struct held by value in fields.
    template <class T>
    TypeBuilder<T> Record(std::string name) {
        return TypeBuilder<T>(Add<T>(std::move(name), TypeKind::Record, nullptr));
    }

    /// Registers the game object type itself (for methods such as SetActive).
    TypeBuilder<GameObject> GameObjectType();

    template <class E>
    EnumBuilder<E> Enum(std::string name) {
        EnumInfo& info = EnumSlot<E>();
        if (!info.name.empty())
            return EnumBuilder<E>(nullptr);
        info.name = std::move(name);
        return EnumBuilder<E>(&info);
    }

    /// The type registered under `name`, or null.
    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> Types() const;

private:
    template <class T>
    TypeInfo* Add(std::string name, TypeKind kind, const TypeInfo* base) {
        if (TypeSlot<T>())
            return nullptr; // already registered
        auto info = std::make_unique<TypeInfo>(name, kind);
        info->base_ = base;
        if constexpr (std::is_base_of_v<Object, T>) {
            info->isInstance_ = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
            if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
                info->factory_ = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        }
        TypeInfo* raw = info.get();
        TypeSlot<T>() = raw;
        byName_[raw->Name()] = raw;
        types_.push_back(std::move(info));
        return raw;
    }

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::map<std::string, TypeInfo*, std::less<>> byName_;
};

/// Registers the core module's own types (game objects, transforms, components, behaviours).
void RegisterCoreTypes(TypeRegistry& registry);

} // namespace engine
