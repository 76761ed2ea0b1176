#pragma once
// The pre-resolved value of one field, as read from a content file: the field information is looked
// up, names of enum values, types, methods and local ids are turned into numbers and pointers, and
// referenced data assets are loaded. Applying it to a new object only copies numbers into place.
//
// References to objects of the same file name a slot: every object of a file has the slots
// [object, transform, components in order]; an instance fills a table of live objects by slot.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ContentValue {
public:
    enum class Kind : uint8_t {
        Bool,
        Int,
        Float,
        Double,
        Text,
        Floats,       // vectors, quaternions and colours
        Ints,         // integer vectors
        Members,      // a record (or a component or asset): items set fields by `field`
        Elements,     // an array: items are the elements in order
        NullRef,      // a reference set to nothing
        FixedRef,     // a reference to an object that exists already (a data asset)
        LocalRef,     // a reference to an object or component of the same file
        SingletonRef, // the first live object of `type` when instanced
        AssetKey,     // a content reference by key (`text`)
        Calls,        // an event: items are Call values
        Call,         // one bound call: target slot or singleton `type`, `method`, `mode`, constants in items
    };

    Kind kind = Kind::NullRef;
    /// The call mode of a Call value.
    PersistentCall::Mode mode = PersistentCall::Mode::NoArgument;
    /// For a member of a record, component or asset: the field it sets.
    const FieldInfo* field = nullptr;

    bool boolean = false;
    int integer = 0;
    double number = 0;
    float floats[4] = {};
    int ints[3] = {};
    /// LocalRef: the slot named and the end of the slots of its object, where a component that fits
    /// may be taken instead; Call: the target slot.
    uint32_t slot = 0;
    uint32_t slotEnd = 0;
    /// A reference whose slot is known to fit; -1 until checked (the first instance checks it).
    mutable int32_t resolved = -1;
    /// FixedRef: the object.
    ObjectId object;
    /// SingletonRef and a singleton Call target: the registered type.
    const TypeInfo* type = nullptr;
    /// SingletonRef read into a game-object field: take the object of the component found.
    bool singletonObject = false;
    /// References: which objects the field or method argument takes (null: any).
    bool (*accepts)(const Object*) = nullptr;
    const MethodInfo* method = nullptr;
    /// Text and AssetKey: the text; LocalRef: the file, place and id, for the message when the
    /// object named turns out not to fit.
    std::string text;
    std::vector<ContentValue> items;

    /// Writes this value into the field storage at `address`, of type `type`. `live` holds the objects
    /// of the instance by slot. Throws ContentError when a reference names an object that does not fit.
    void Apply(void* address, const FieldType& type, std::span<Object* const> live) const;
    /// Sets each member value into the fields of `owner` (an Object* for components and assets).
    static void ApplyMembers(void* owner, const std::vector<ContentValue>& members,
                             std::span<Object* const> live);
    /// The id a reference value stands for in the instance `live`.
    ObjectId ResolveObject(std::span<Object* const> live) const;

private:
    PersistentCall MakeCall(std::span<Object* const> live) const;
};

} // namespace engine
