#pragma once
// Objects and their identity. Every game object, component and data asset is an Object with a
// generational id. The id stays valid while the object lives; once the object's destruction is carried
// out its slot's generation moves on, so every Ref to it compares as null from then on. A Ref is the
// only kind of stored reference the engine and the game keep to an object they do not own.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TypeInfo;

/// A slot index and the generation of the object that holds it. {0, 0} is no object.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;

    friend bool operator==(ObjectId, ObjectId) = default;
    explicit operator bool() const { return generation != 0; }
};

/// Raised when code dereferences a Ref whose object is absent. The engine catches it at the boundary
/// of the callback that raised it (update, enable, listener, routine step, tween callback, completion)
/// and logs it as an error; the frame goes on.
class MissingReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Base of everything that can be referred to by a Ref. Not copyable: identity is the point.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The registered type of this object, or null for a type that was never registered.
    const TypeInfo* Type() const { return type_; }
    void SetType(const TypeInfo* type) { type_ = type; }

    /// The registered type name, or the C++ type name for an unregistered type.
    std::string TypeName() const;

    /// True until the object's destruction has been carried out.
    bool IsAlive() const { return alive_; }

    /// Looks up a live object by id; null when the id is stale or none.
    static Object* Find(ObjectId id);

protected:
    /// Marks the object dead: its id goes stale at once, while the memory stays until its owner frees
    /// it. Called by the owner when the destruction is carried out.
    void Retire();

private:
    ObjectId id_;
    const TypeInfo* type_ = nullptr;
    bool alive_ = true;
    std::string name_;

    friend class ObjectTableAccess;
};

/// A weak, liveness-checked reference. It compares equal to null once its object is destroyed, so
/// `if (instance)` is false for a singleton that went with its scene. Dereferencing a null Ref throws
/// MissingReferenceError.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or null when there is none or it was destroyed.
    T* Get() const { return static_cast<T*>(Object::Find(id_)); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }

    ObjectId Id() const { return id_; }
    /// Re-points the reference at whatever id is given; used by the content loader.
    static Ref FromId(ObjectId id) {
        Ref r;
        r.id_ = id;
        return r;
    }

    /// Two references are equal when they name the same object, or both name no live object.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    T& Checked() const {
        T* t = Get();
        if (!t)
            ThrowMissing();
        return *t;
    }
    [[noreturn]] static void ThrowMissing();

    ObjectId id_;
};

[[noreturn]] void ThrowMissingReference(const char* typeName);

template <class T>
void Ref<T>::ThrowMissing() {
    ThrowMissingReference(typeid(T).name());
}

/// Number of live objects, for tests and leak checks.
size_t LiveObjectCount();

} // namespace engine
