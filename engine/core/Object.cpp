/*
 * Gives each Object a slot in a process-wide table when it is constructed and takes the slot back
 * when the object is retired or destroyed. The generation goes up on both events, so it is odd
 * while an object holds the slot and even while the slot is free. Find turns an id back into a
 * pointer by comparing generations, which is how a Ref notices that its object is gone. The table
 * has no lock of its own.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeInfo.h"

#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace engine {

// The slot table is process-wide and only ever grows; a slot's generation increases each time an object
// leaves it, so ids are never reused and a Ref kept across tests or engines still reads as null.
class ObjectTableAccess {
public:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    static std::vector<Slot>& Slots() {
        static std::vector<Slot> slots(1); // slot 0 is never used
        return slots;
    }
    static std::vector<uint32_t>& Free() {
        static std::vector<uint32_t> free;
        return free;
    }
    static size_t& Live() {
        static size_t live = 0;
        return live;
    }
    static ObjectId Acquire(Object* o) {
        auto& slots = Slots();
        auto& free = Free();
        uint32_t index;
        if (!free.empty()) {
            index = free.back();
            free.pop_back();
        } else {
            index = static_cast<uint32_t>(slots.size());
            slots.emplace_back();
        }
        // Taken only after emplace_back, which may move the slots. The first object gets {1, 1};
        // its release makes the generation 2, and the next holder of slot 1 gets {1, 3}, so the
        // old id no longer matches.
        Slot& s = slots[index];
        s.generation += 1;
        s.object = o;
        ++Live();
        return {index, s.generation};
    }
    static void Release(Object* o) {
        // The destructor still runs after Retire; the flag makes that second call do nothing, as
        // the slot may by then belong to another object.
        if (!o->alive_)
            return;
        o->alive_ = false;
        Slot& s = Slots()[o->id_.index];
        if (s.object == o) {
            s.object = nullptr;
            s.generation += 1;
            Free().push_back(o->id_.index);
            --Live();
        }
    }
};

Object::Object() : id_(ObjectTableAccess::Acquire(this)) {}

Object::~Object() {
    ObjectTableAccess::Release(this);
}

void Object::Retire() {
    ObjectTableAccess::Release(this);
}

Object* Object::Find(ObjectId id) {
    if (id.generation == 0)
        return nullptr;
    auto& slots = ObjectTableAccess::Slots();
    if (id.index >= slots.size())
        return nullptr;
    const auto& s = slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}

// For an unregistered type, engine::Door is cut to Door, while a template name stays whole because
// its last "::" may lie inside an argument.
std::string Object::TypeName() const {
    if (type_)
        return type_->Name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
    // Namespaces make fault reports hard to read; the bare class name is enough there.
    if (size_t colon = name.rfind("::"); colon != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

void ThrowMissingReference(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeName;
    throw MissingReferenceError(
        "The " + name + " this reference points to is absent: it was never set or it has been destroyed.");
}

size_t LiveObjectCount() {
    return ObjectTableAccess::Live();
}

} // namespace engine
