/*
 * Stores a material's parameters in one small list per kind and looks them up by name with a
 * linear search. The setters replace an entry or append one, and the getters fall back to a
 * default when the name is missing. Each kind is its own namespace: a name set as a colour is not
 * found by GetFloat, and the same name may stand in several lists at once.
 */
#include "engine/render/Material.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Points at the first entry with the name, or is null. The pointer leads into the list itself, so
// it holds only until the list grows or shrinks; a const list yields a pointer to const.
template <class List>
auto* FindNamed(List& list, std::string_view name) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.name == name; });
    return it == list.end() ? nullptr : &*it;
}

// Overwrites the first entry of that name or appends a new one, so setting a name twice leaves one
// entry holding the second value. If content lists a name twice, the first entry is both the one
// written and the one read.
template <class List, class V>
void SetNamed(List& list, std::string_view name, V value) {
    if (auto* p = FindNamed(list, name))
        p->value = std::move(value);
    else
        list.push_back({std::string(name), std::move(value)});
}
} // namespace

void Material::Register(TypeRegistry& r) {
    r.Record<FloatParameter>("Material.FloatParameter")
        .Field("name", &FloatParameter::name)
        .Field("value", &FloatParameter::value);
    r.Record<ColorParameter>("Material.ColorParameter")
        .Field("name", &ColorParameter::name)
        .Field("value", &ColorParameter::value);
    r.Record<VectorParameter>("Material.VectorParameter")
        .Field("name", &VectorParameter::name)
        .Field("value", &VectorParameter::value);
    r.Record<TextureParameter>("Material.TextureParameter")
        .Field("name", &TextureParameter::name)
        .Field("value", &TextureParameter::value);
    // The matrices are left out of the registration, which keeps them out of reach of content.
    r.Asset<Material>("Material")
        .Field("shader", &Material::shader)
        .Field("floats", &Material::floats)
        .Field("colors", &Material::colors)
        .Field("vectors", &Material::vectors)
        .Field("textures", &Material::textures)
        .Field("keywords", &Material::keywords);
}

// Copies field by field, so a field added to the class must be added here too. The texture entries
// are copied as references: the clone names the same textures, while later changes to its lists do
// not reach the original.
std::unique_ptr<Material> Material::Clone(std::string name) const {
    auto m = std::make_unique<Material>();
    m->SetName(std::move(name));
    m->SetType(Type());
    m->shader = shader;
    m->floats = floats;
    m->colors = colors;
    m->vectors = vectors;
    m->textures = textures;
    m->keywords = keywords;
    m->matrices_ = matrices_;
    return m;
}

Color Material::color() const {
    const ColorParameter* p = FindNamed(colors, kMainColor);
    return p ? p->value : Color::White();
}

// Presence counts, not value: a texture set to null or a float set to 0 still answers true.
bool Material::HasProperty(std::string_view name) const {
    auto named = [&](const auto& p) { return p.name == name; };
    return std::any_of(floats.begin(), floats.end(), named) ||
           std::any_of(colors.begin(), colors.end(), named) ||
           std::any_of(vectors.begin(), vectors.end(), named) ||
           std::any_of(textures.begin(), textures.end(), named) ||
           std::any_of(matrices_.begin(), matrices_.end(), [&](const auto& p) { return p.first == name; });
}

void Material::SetFloat(std::string_view name, float value) {
    SetNamed(floats, name, value);
}

float Material::GetFloat(std::string_view name) const {
    const FloatParameter* p = FindNamed(floats, name);
    return p ? p->value : 0.0f;
}

void Material::SetColor(std::string_view name, Color value) {
    SetNamed(colors, name, value);
}

Color Material::GetColor(std::string_view name) const {
    // The main colour goes through color() so that both ways of asking give white when it is
    // unset; other names fall back to transparent black.
    if (name == kMainColor)
        return color();
    const ColorParameter* p = FindNamed(colors, name);
    return p ? p->value : Color::Clear();
}

void Material::SetVector(std::string_view name, Vector4 value) {
    SetNamed(vectors, name, value);
}

Vector4 Material::GetVector(std::string_view name) const {
    const VectorParameter* p = FindNamed(vectors, name);
    return p ? p->value : Vector4::Zero();
}

// Matrices are stored as pairs without name and value members, so SetNamed cannot serve them and
// the search is written out.
void Material::SetMatrix(std::string_view name, const Matrix4x4& value) {
    for (auto& [n, m] : matrices_)
        if (n == name) {
            m = value;
            return;
        }
    matrices_.emplace_back(std::string(name), value);
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    for (const auto& [n, m] : matrices_)
        if (n == name)
            return m;
    return Matrix4x4::Zero();
}

void Material::SetTexture(std::string_view name, Texture* texture) {
    SetNamed(textures, name, Ref<Texture>(texture));
}

// Null means either an unset name or one set to null; HasProperty tells the two apart.
Texture* Material::GetTexture(std::string_view name) const {
    const TextureParameter* p = FindNamed(textures, name);
    return p ? p->value.Get() : nullptr;
}

void Material::EnableKeyword(std::string_view keyword) {
    // The check keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword))
        keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every match, so a keyword that content listed twice is off after one call.
    std::erase_if(keywords, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
}

} // namespace engine
