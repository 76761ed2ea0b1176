#pragma once
// Reads and writes the object id held by a reference field of any target type. Every Ref<T> holds
// exactly one ObjectId and nothing else, so a field typed Ref<T> can be reached through its id
// without knowing T; the asserts below keep that true.

#include "engine/core/Object.h"

#include <cstring>
#include <type_traits>

namespace engine {

class RefField {
public:
    static_assert(std::is_standard_layout_v<Ref<Object>> && std::is_trivially_copyable_v<Ref<Object>> &&
                      sizeof(Ref<Object>) == sizeof(ObjectId),
                  "a reference field must hold exactly one object id");

    /// The id held by the Ref<T> at `field`.
    static ObjectId Get(const void* field) {
        ObjectId id;
        std::memcpy(&id, field, sizeof(id));
        return id;
    }
    /// Points the Ref<T> at `field` to `id`.
    static void Set(void* field, ObjectId id) { std::memcpy(field, &id, sizeof(id)); }
};

} // namespace engine
