#pragma once
// A small dynamic value: the constant argument of a call bound in content, or an event's own argument
// passed on to such a call.

#include "engine/core/Object.h"

#include <string>
#include <variant>

namespace engine {

struct Value {
    std::variant<std::monostate, bool, int, float, std::string, ObjectId> data;

    Value() = default;
    Value(bool b) : data(b) {}
    Value(int i) : data(i) {}
    Value(float f) : data(f) {}
    Value(std::string s) : data(std::move(s)) {}
    Value(const char* s) : data(std::string(s)) {}
    Value(ObjectId id) : data(id) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(data); }
    /// The value as the given type; numbers convert between int and float, anything else that does not
    /// fit throws std::invalid_argument.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    ObjectId AsObject() const;
    /// Readable text of the value, for error messages.
    std::string Describe() const;
};

} // namespace engine
