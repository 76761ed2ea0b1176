/*
 * Copies values read from a content file into the fields of new objects. ApplyMembers finds each
 * member's storage and calls Apply, which switches on the field's type and recurses for records
 * and arrays. References and event calls go through ResolveObject and MakeCall, which turn slots
 * into the ids of the instance being built. The `live` table must therefore be filled for the
 * whole instance before anything is applied.
 */
#include "engine/content/ContentValue.h"

#include "engine/content/ContentError.h"
#include "engine/core/AssetReference.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

#include <cstring>

namespace engine {

// Fields with no entry in `members` keep the value they have. `owner` is untyped, so it must be
// the very pointer that Address expects.
void ContentValue::ApplyMembers(void* owner, const std::vector<ContentValue>& members,
                                std::span<Object* const> live) {
    for (const ContentValue& member : members)
        member.Apply(member.field->Address(owner), *member.field->type, live);
}

// The field's type picks the branch and `kind` is not compared with it, so the value must have
// been read for that type: a Float field takes `number`, narrowed to float.
void ContentValue::Apply(void* address, const FieldType& type, std::span<Object* const> live) const {
    switch (type.kind) {
    case FieldKind::Bool:
        *static_cast<bool*>(address) = boolean;
        break;
    case FieldKind::Int:
        *static_cast<int*>(address) = integer;
        break;
    case FieldKind::Enum:
        // Registered enums are stored as int (the registry asserts it).
        std::memcpy(address, &integer, sizeof(int));
        break;
    case FieldKind::Float:
        *static_cast<float*>(address) = static_cast<float>(number);
        break;
    case FieldKind::Double:
        *static_cast<double*>(address) = number;
        break;
    case FieldKind::String:
        *static_cast<std::string*>(address) = text;
        break;
    case FieldKind::Vector2:
        *static_cast<Vector2*>(address) = Vector2(floats[0], floats[1]);
        break;
    case FieldKind::Vector3:
        *static_cast<Vector3*>(address) = Vector3(floats[0], floats[1], floats[2]);
        break;
    case FieldKind::Vector4:
        *static_cast<Vector4*>(address) = Vector4(floats[0], floats[1], floats[2], floats[3]);
        break;
    case FieldKind::Quaternion:
        *static_cast<Quaternion*>(address) = Quaternion(floats[0], floats[1], floats[2], floats[3]);
        break;
    case FieldKind::Color:
        *static_cast<Color*>(address) = Color(floats[0], floats[1], floats[2], floats[3]);
        break;
    case FieldKind::Vector2Int:
        *static_cast<Vector2Int*>(address) = Vector2Int(ints[0], ints[1]);
        break;
    case FieldKind::Vector3Int:
        *static_cast<Vector3Int*>(address) = Vector3Int(ints[0], ints[1], ints[2]);
        break;
    case FieldKind::Record:
        ApplyMembers(address, items, live);
        break;
    case FieldKind::Array:
        // Resizing comes first so that arrayAt has an element to return for each index; an empty
        // list leaves an empty array.
        type.arrayResize(address, items.size());
        for (size_t i = 0; i < items.size(); ++i)
            items[i].Apply(type.arrayAt(address, i), *type.element, live);
        break;
    case FieldKind::ObjectRef:
        type.setRef(address, ResolveObject(live));
        break;
    case FieldKind::AssetReference:
        static_cast<AssetReference*>(address)->key = text;
        break;
    case FieldKind::Event: {
        EventBase* event = type.asEvent(address);
        // Cleared first, so the file's calls replace those already bound instead of adding to
        // them.
        event->ClearPersistentCalls();
        for (const ContentValue& call : items)
            event->AddPersistentCall(call.MakeCall(live));
        break;
    }
    }
}

ObjectId ContentValue::ResolveObject(std::span<Object* const> live) const {
    switch (kind) {
    case Kind::FixedRef:
        return object;
    case Kind::LocalRef: {
        if (resolved >= 0)
            return live[static_cast<size_t>(resolved)]->Id();
        // The objects of a file are the same for every instance, so the first check holds for all.
        for (uint32_t s = slot; s < slotEnd; ++s)
            if (!accepts || accepts(live[s])) {
                resolved = static_cast<int32_t>(s);
                return live[s]->Id();
            }
        // A range wider than one slot means a whole object was named, a single slot one component;
        // the message differs accordingly.
        const Object* named = live[slot];
        throw ContentError(text + " names " +
                           (slotEnd > slot + 1 ? "an object with no component that fits here"
                                               : "a " + named->TypeName() + ", which does not fit here"));
    }
    case Kind::SingletonRef: {
        // Looked up again for each instance, unlike a LocalRef. Finding nothing gives an empty id,
        // not an error. The switch from component to game object comes before the `accepts` test,
        // which must judge what the field will hold.
        Object* found = Engine::FindFirstObjectOfType(*type, true);
        if (found && singletonObject)
            found = &static_cast<Component*>(found)->gameObject();
        if (!found)
            return {};
        if (accepts && !accepts(found))
            throw ContentError(text + ": the " + type->Name() + " found does not fit here");
        return found->Id();
    }
    default:
        return {};
    }
}

PersistentCall ContentValue::MakeCall(std::span<Object* const> live) const {
    PersistentCall call;
    // A call with a type carries only that type, and no object is looked up here; otherwise the
    // slot gives the target's id.
    if (type)
        call.targetType = type;
    else
        call.target = live[slot]->Id();
    call.method = method;
    call.mode = mode;
    if (mode == PersistentCall::Mode::Constant) {
        for (const ContentValue& arg : items) {
            switch (arg.kind) {
            case Kind::Bool:
                call.constants.emplace_back(arg.boolean);
                break;
            case Kind::Int:
                call.constants.emplace_back(arg.integer);
                break;
            case Kind::Float:
                call.constants.emplace_back(static_cast<float>(arg.number));
                break;
            case Kind::Text:
                call.constants.emplace_back(arg.text);
                break;
            default:
                // Every other kind is taken as a reference, so NullRef becomes an empty id.
                call.constants.emplace_back(arg.ResolveObject(live));
                break;
            }
        }
    }
    return call;
}

} // namespace engine
