/*
 * Reads a Value as the type a bound method's parameter needs. The accessors probe the variant with
 * get_if, which matches the exact stored alternative, so a bool is not taken as a number. Int and
 * float convert into each other, an empty value reads as a default object id, and other mismatches
 * throw with text from Describe.
 */
#include "engine/core/Value.h"

#include <stdexcept>

namespace engine {

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&data))
        return *b;
    throw std::invalid_argument("expected a boolean argument, got " + Describe());
}

int Value::AsInt() const {
    if (auto* i = std::get_if<int>(&data))
        return *i;
    // The cast truncates toward zero: 2.9f gives 2, -2.9f gives -2.
    if (auto* f = std::get_if<float>(&data))
        return static_cast<int>(*f);
    throw std::invalid_argument("expected an integer argument, got " + Describe());
}

float Value::AsFloat() const {
    if (auto* f = std::get_if<float>(&data))
        return *f;
    if (auto* i = std::get_if<int>(&data))
        return static_cast<float>(*i);
    throw std::invalid_argument("expected a number argument, got " + Describe());
}

// The reference points into this Value's own storage, so it must not outlive the Value or a change
// to data.
const std::string& Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&data))
        return *s;
    throw std::invalid_argument("expected a text argument, got " + Describe());
}

ObjectId Value::AsObject() const {
    if (auto* id = std::get_if<ObjectId>(&data))
        return *id;
    if (IsNone())
        return {};
    throw std::invalid_argument("expected an object argument, got " + Describe());
}

std::string Value::Describe() const {
    struct V {
        std::string operator()(std::monostate) const { return "nothing"; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
        std::string operator()(ObjectId id) const {
            // Looked up at call time, since an id may no longer lead to an object.
            Object* o = Object::Find(id);
            return o ? "object \"" + o->name() + "\"" : "an absent object";
        }
    };
    return std::visit(V{}, data);
}

} // namespace engine
