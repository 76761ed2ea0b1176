#include "engine/core/TypeInfo.h"

namespace engine {

std::string EnumInfo::NameOf(int value) const {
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

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        if (t == &other)
            return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const FieldInfo*> out;
    if (base_)
        out = base_->AllFields();
    for (auto& f : fields_)
        out.push_back(&f);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& f : t->fields_)
            if (f.name == name)
                return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base_)
        for (auto& m : t->methods_)
            if (m.name == name)
                return &m;
    return nullptr;
}

} // namespace engine
