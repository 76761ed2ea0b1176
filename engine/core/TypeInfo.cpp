/*
 * Answers questions about registered types: enum names and values, fields, methods and ancestry.
 * Lookups on a type go up the chain through Base(), which finds the base type in the registry when
 * first needed and then keeps it. A base can therefore be registered after the types that derive
 * from it.
 */
#include "engine/core/TypeInfo.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace engine {

std::string EnumInfo::NameOf(int value) const {
    // When two names share a value, the first listed wins. An unlisted value becomes its decimal
    // text, which ValueOf does not turn back into a number.
    for (auto& [n, v] : values)
        if (v == value)
            return n;
    return std::to_string(value);
}

bool EnumInfo::ValueOf(std::string_view n, int& value) const {
    for (auto& [name, v] : values)
        if (name == n) {
            value = v;
            return true;
        }
    return false;
}

void MethodInfo::Invoke(Object* self, const std::vector<Value>& args) const {
    if (args.size() != params.size())
        throw std::invalid_argument("method \"" + name + "\" takes " + std::to_string(params.size()) +
                                    " arguments, not " + std::to_string(args.size()));
    // data() of an empty vector may be null; this stand-by value gives `invoke` a valid pointer
    // even without arguments.
    static const Value kNone;
    invoke(self, *this, args.empty() ? &kNone : args.data());
}

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : type.name();
}

const TypeInfo* TypeInfo::Base() const {
    if (base_ || baseKey_ == typeid(void) || !registry_)
        return base_;
    base_ = registry_->Find(baseKey_);
    // A failed look-up is not kept, so later calls try again, but the error is logged only once
    // per type.
    if (!base_ && !baseMissingReported_) {
        baseMissingReported_ = true;
        Log::Error("The type \"" + name_ + "\" derives from " + baseCppName_ +
                   ", which is not registered: register " + baseCppName_ + " too, or \"" + name_ +
                   "\" has only its own fields and methods.");
    }
    return base_;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == &other)
            return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    // Base fields come first, so the order runs from the topmost ancestor down to this type.
    if (const TypeInfo* base = Base())
        out = base->AllFields();
    for (auto& f : fields_)
        out.push_back(&f);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Starts at the most derived type, so a field there hides one of the same name in a base,
    // whereas AllFields lists both.
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& f : t->fields_)
            if (f.name == name)
                return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (auto& m : t->methods_)
            if (m.name == name)
                return &m;
    return nullptr;
}

} // namespace engine
