/*
 * Writes live object trees and data assets as JSON text. For objects, a TreeWriter first collects
 * every object and component under all the roots, then walks the fields once just to see which of
 * them are referred to, numbers those, and walks again to produce the JSON. Both walks use the
 * same Fields, FieldValue, Reference and Calls methods, with `marking_` telling them apart. An
 * asset needs only the second walk. Print then lays the finished document out; the ordered JSON
 * type keeps keys in the order they were added.
 */
#include "engine/content/ContentWriter.h"

#include "engine/core/AssetReference.h"
#include "engine/core/DataAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

/// The float as the double with the same shortest decimal text, so that the file shows "0.1" and not
/// the float's exact binary value, and reads back to the same float.
double Shortest(float value) {
    // to_chars adds no terminator, so the last byte is kept free for the one strtod needs. The
    // float 0.1 widened directly would be 0.10000000149011612; to_chars gives "0.1", and strtod
    // turns that into the double that prints as 0.1.
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value);
    *result.ptr = '\0';
    return std::strtod(buffer, nullptr);
}

Json Floats(std::initializer_list<float> values) {
    Json array = Json::array();
    for (float v : values)
        array.push_back(Shortest(v));
    return array;
}

// Told by address, not by type. The loops over components use it to leave the transform out, since
// its pose is written under the object's own "transform" key.
bool IsTransform(const Component& c) {
    return &c == &c.gameObject().transform();
}

/// Writes one tree or asset: the objects inside it, the local ids of those referred to, and values.
class TreeWriter {
public:
    explicit TreeWriter(const LayerNames& layers) : layers_(layers) {}

    // Adds the object before its children, so `order_` is in hierarchy pre-order. The transform
    // gets an entry pointing to its object, which lets a reference to it be written as one to the
    // object. Every root must be collected before AssignIds, or references between roots would
    // count as leading outside.
    void Collect(const GameObject& go) {
        members_[&go] = Member{&go};
        members_[&go.transform()] = Member{&go};
        order_.push_back(&go);
        for (Component* c : go.components())
            if (!IsTransform(*c))
                members_[c] = Member{&go};
        for (Transform* child : go.transform().children())
            Collect(child->gameObject());
    }

    /// Marks what the fields and bound calls of the tree refer to, then numbers those in tree order.
    void AssignIds() {
        // This pass is run only for what Reference marks on the way; the JSON that Fields returns
        // is dropped.
        marking_ = true;
        for (const GameObject* go : order_)
            for (Component* c : go->components())
                if (!IsTransform(*c) && Writable(*c))
                    Fields(*c->Type(), static_cast<engine::Object*>(c));
        marking_ = false;
        // Numbers start at 1 because 0 means "no id". If an object, its second component and a
        // child are referred to, they get 1, 2 and 3; the first component gets none and its JSON
        // has no "id".
        int next = 1;
        for (const GameObject* go : order_) {
            if (members_[go].referred)
                members_[go].id = next++;
            for (Component* c : go->components())
                if (!IsTransform(*c) && members_[c].referred)
                    members_[c].id = next++;
        }
    }

    // Leaves out whatever equals the default an object entry starts with, such as the "Untagged"
    // tag, layer 0 or a scale of 1, so a plain object is little more than its name. AssignIds must
    // have run, as ids are only read here.
    Json ObjectJson(const GameObject& go) {
        Json j = Json::object();
        j["name"] = go.name();
        if (int id = members_[&go].id)
            j["id"] = id;
        if (!go.activeSelf())
            j["active"] = false;
        if (go.tag() != "Untagged")
            j["tag"] = go.tag();
        if (go.layer() != 0) {
            // A layer without a name is written as its number, so the setting is not lost.
            const std::string& name = layers_.NameOf(go.layer());
            if (name.empty())
                j["layer"] = go.layer();
            else
                j["layer"] = name;
        }
        const Transform& t = go.transform();
        Json pose = Json::object();
        const Vector3 p = t.localPosition();
        if (p.x != 0 || p.y != 0 || p.z != 0)
            pose["position"] = Floats({p.x, p.y, p.z});
        const Quaternion q = t.localRotation();
        // The comparison is exact, so (0, 0, 0, -1) is written although it is the same rotation as
        // identity. The pose holds three Euler angles, whereas a Quaternion field is written as
        // its four components.
        if (q.x != 0 || q.y != 0 || q.z != 0 || q.w != 1) {
            const Vector3 e = t.localEulerAngles();
            pose["rotation"] = Floats({e.x, e.y, e.z});
        }
        const Vector3 s = t.localScale();
        if (s.x != 1 || s.y != 1 || s.z != 1)
            pose["scale"] = Floats({s.x, s.y, s.z});
        if (!pose.empty())
            j["transform"] = std::move(pose);
        Json components = Json::array();
        for (Component* c : go.components()) {
            if (IsTransform(*c))
                continue;
            // Only this component is dropped; the object, its other components and its children
            // are still written.
            if (!Writable(*c)) {
                Log::Warning("A " + c->TypeName() + " of " + DescribeObject(&go) +
                             " is not a registered component type and is left out of the content file.");
                continue;
            }
            Json cj = Json::object();
            cj["type"] = c->Type()->Name();
            if (int id = members_[c].id)
                cj["id"] = id;
            if (!c->enabled())
                cj["enabled"] = false;
            // The cast to the Object base comes before the pointer turns into void*, after which
            // no adjustment to the base is possible; AssignIds passes the same pointer.
            Json fields = Fields(*c->Type(), static_cast<engine::Object*>(c));
            if (!fields.empty())
                cj["fields"] = std::move(fields);
            components.push_back(std::move(cj));
        }
        if (!components.empty())
            j["components"] = std::move(components);
        Json children = Json::array();
        for (Transform* child : t.children())
            children.push_back(ObjectJson(child->gameObject()));
        if (!children.empty())
            j["children"] = std::move(children);
        return j;
    }

    // Writes every field, even one at its default value. `owner` is an Object* for components and
    // assets, and the record's own address when FieldValue calls back for a nested record.
    Json Fields(const TypeInfo& type, void* owner) {
        Json j = Json::object();
        // Records and enums are looked up in the registry the written type belongs to.
        registry_ = &type.Registry();
        for (const FieldInfo* field : type.AllFields())
            j[field->name] = FieldValue(field->Address(owner), *field->type, field->name);
        return j;
    }

    // `address` must point to storage of exactly the type that `type` describes, since the casts
    // check nothing. `name` serves only the warnings.
    Json FieldValue(void* address, const FieldType& type, const std::string& name) {
        switch (type.kind) {
        case FieldKind::Bool:
            return *static_cast<const bool*>(address);
        case FieldKind::Int:
            return *static_cast<const int*>(address);
        case FieldKind::Float:
            return Shortest(*static_cast<const float*>(address));
        case FieldKind::Double:
            return *static_cast<const double*>(address);
        case FieldKind::String:
            return *static_cast<const std::string*>(address);
        case FieldKind::Vector2: {
            auto v = *static_cast<const Vector2*>(address);
            return Floats({v.x, v.y});
        }
        case FieldKind::Vector3: {
            auto v = *static_cast<const Vector3*>(address);
            return Floats({v.x, v.y, v.z});
        }
        case FieldKind::Vector4: {
            auto v = *static_cast<const Vector4*>(address);
            return Floats({v.x, v.y, v.z, v.w});
        }
        case FieldKind::Quaternion: {
            auto v = *static_cast<const Quaternion*>(address);
            return Floats({v.x, v.y, v.z, v.w});
        }
        case FieldKind::Color: {
            auto v = *static_cast<const Color*>(address);
            return Floats({v.r, v.g, v.b, v.a});
        }
        case FieldKind::Vector2Int: {
            auto v = *static_cast<const Vector2Int*>(address);
            return Json::array({v.x, v.y});
        }
        case FieldKind::Vector3Int: {
            auto v = *static_cast<const Vector3Int*>(address);
            return Json::array({v.x, v.y, v.z});
        }
        case FieldKind::Enum: {
            // Copied as raw bytes because the storage is of some enum type, not an int. The first
            // name with this value is used; a value with no name, or an enum that is not
            // registered, is written as its number.
            int value;
            std::memcpy(&value, address, sizeof(int));
            if (const EnumInfo* info = registry_->EnumOf(type))
                for (auto& [n, v] : info->values)
                    if (v == value)
                        return n;
            return value;
        }
        case FieldKind::Record: {
            const TypeInfo* record = registry_->RecordOf(type);
            if (!record) {
                Warn("the record type of field \"" + name + "\" is not registered; it is written empty");
                return Json::object();
            }
            return Fields(*record, address);
        }
        case FieldKind::Array: {
            Json array = Json::array();
            const size_t size = type.arraySize(address);
            // Elements go back through FieldValue, so arrays of records or references work too.
            // They pass on the array's name, so a warning about an element names the whole field.
            for (size_t i = 0; i < size; ++i)
                array.push_back(FieldValue(type.arrayAt(address, i), *type.element, name));
            return array;
        }
        case FieldKind::ObjectRef:
            return Reference(type.getRef(address), name);
        case FieldKind::AssetReference: {
            const auto& ref = *static_cast<const AssetReference*>(address);
            return ref.IsSet() ? Json(ref.key) : Json(nullptr);
        }
        case FieldKind::Event:
            return Calls(*type.asEvent(address), name);
        }
        return nullptr;
    }

    // Tries the cases in turn: an id with no live object gives null, a data asset with a key gives
    // {"asset": key}, a collected object gives {"ref": id}, and anything else gives null with a
    // warning. An asset whose key is empty falls through to the later cases.
    Json Reference(ObjectId id, const std::string& name) {
        const engine::Object* o = engine::Object::Find(id);
        if (!o)
            return nullptr;
        if (auto* asset = dynamic_cast<const DataAsset*>(o); asset && !asset->key().empty())
            return Json{{"asset", asset->key()}};
        auto it = members_.find(o);
        if (it == members_.end()) {
            Warn("field \"" + name + "\" refers to " + DescribeObject(o) +
                 ", outside the objects written; it is written as null");
            return nullptr;
        }
        // A transform has no id of its own: its object stands for it.
        const engine::Object* named = dynamic_cast<const Transform*>(o) ? it->second.object : o;
        Member& member = members_[named];
        // The marking pass stops here, as no number exists yet. The writing pass meets the same
        // references again, so by then each one has its id.
        if (marking_) {
            member.referred = true;
            return nullptr;
        }
        return Json{{"ref", member.id}};
    }

    // Keeps the calls in order. One with no method is skipped without a warning.
    Json Calls(const EventBase& event, const std::string& name) {
        Json array = Json::array();
        for (const PersistentCall& call : event.PersistentCalls()) {
            if (!call.method)
                continue;
            Json cj = Json::object();
            // A call bound to a type is written by type name alone; no live object has to exist.
            if (call.targetType) {
                cj["target"] = Json{{"singleton", call.targetType->Name()}};
            } else {
                const engine::Object* target = engine::Object::Find(call.target);
                // Tested before Reference is called, so that the whole call is left out instead of
                // being written with a null target. A collected transform passes and is written as
                // its object.
                if (!target || !members_.count(target)) {
                    Warn("a call of event \"" + name +
                         "\" is bound to an object outside the objects written; it is "
                         "left out");
                    continue;
                }
                cj["target"] = Reference(call.target, name);
            }
            cj["method"] = call.method->name;
            // A call in NoArgument mode gets neither "dynamic" nor an argument key.
            if (call.mode == PersistentCall::Mode::EventArgument) {
                cj["dynamic"] = true;
            } else if (call.mode == PersistentCall::Mode::Constant) {
                // A local struct cannot see the method's variables, so it carries the writer and
                // the field name. Object constants go through Reference, which also marks them in
                // the first pass so that they get an id.
                struct Visit {
                    TreeWriter& writer;
                    const std::string& name;
                    Json operator()(std::monostate) const { return nullptr; }
                    Json operator()(bool b) const { return b; }
                    Json operator()(int i) const { return i; }
                    Json operator()(float f) const { return Shortest(f); }
                    Json operator()(const std::string& s) const { return s; }
                    Json operator()(ObjectId id) const { return writer.Reference(id, name); }
                };
                // One constant 5 is written as "argument": 5, while 5 and true become "arguments":
                // [5, true]. With no constants the list is written empty.
                if (call.constants.size() == 1) {
                    cj["argument"] = std::visit(Visit{*this, name}, call.constants.front().data);
                } else {
                    Json arguments = Json::array();
                    for (const Value& constant : call.constants)
                        arguments.push_back(std::visit(Visit{*this, name}, constant.data));
                    cj["arguments"] = std::move(arguments);
                }
            }
            array.push_back(std::move(cj));
        }
        return array;
    }

    const std::vector<const GameObject*>& Order() const { return order_; }

private:
    // One entry for each collected object, transform and component. `object` is the game object it
    // belongs to, and `id` stays 0 unless `referred` was set in the marking pass.
    struct Member {
        const GameObject* object = nullptr;
        int id = 0;
        bool referred = false;
    };

    // Both passes ask this, so a component that is left out of the file does not cause ids to be
    // given to what it refers to.
    static bool Writable(const Component& c) {
        return c.Type() && c.Type()->Kind() == TypeKind::Component && c.Type()->CanCreate();
    }
    void Warn(const std::string& text) const {
        // The fields of a tree are walked twice; staying quiet while marking gives each warning
        // once.
        if (!marking_)
            Log::Warning("Writing content: " + text + ".");
    }

    // Held by reference, so the layer names must outlive the writer.
    const LayerNames& layers_;
    const TypeRegistry* registry_ = nullptr;
    std::unordered_map<const engine::Object*, Member> members_;
    std::vector<const GameObject*> order_;
    bool marking_ = false;
};

// Also used for keys, so quotes and control characters in them are escaped. Text that is not valid
// UTF-8 gets replacement characters; the library's default would throw.
std::string Scalar(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Objects one member a line; arrays of plain values and one-member objects such as {"ref": 3} on one
/// line, as vectors, colours and references read best.
void Print(const Json& j, int indent, std::string& out) {
    const std::string inner(static_cast<size_t>(indent + 2), ' ');
    if (j.is_object()) {
        if (j.empty()) {
            out += "{}";
            return;
        }
        // The single member must be a plain value: {"ref": 3} stays on one line, but {"objects":
        // [...]} is spread out even though it has one member.
        if (j.size() == 1 && !j.begin()->is_structured()) {
            out += "{" + Scalar(Json(j.begin().key())) + ": " + Scalar(*j.begin()) + "}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            // The separator goes before each member but the first, so no comma trails after the
            // last.
            out += first ? "" : ",\n";
            first = false;
            out += inner + Scalar(Json(it.key())) + ": ";
            Print(it.value(), indent + 2, out);
        }
        out += "\n" + std::string(static_cast<size_t>(indent), ' ') + "}";
    } else if (j.is_array()) {
        // An empty array counts as flat and prints as []. One object or array among the elements
        // is enough to put each element on its own line.
        const bool flat = std::none_of(j.begin(), j.end(), [](const Json& e) { return e.is_structured(); });
        if (flat) {
            out += "[";
            for (size_t i = 0; i < j.size(); ++i)
                out += (i ? ", " : "") + Scalar(j[i]);
            out += "]";
            return;
        }
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += (i ? ",\n" : "") + inner;
            Print(j[i], indent + 2, out);
        }
        out += "\n" + std::string(static_cast<size_t>(indent), ' ') + "]";
    } else {
        out += Scalar(j);
    }
}

std::string Text(const Json& document) {
    std::string out;
    Print(document, 0, out);
    out += "\n";
    return out;
}

} // namespace

ContentWriter::ContentWriter(const LayerNames& layers) : layers_(layers) {}

// The three steps must stay in this order: collect all roots, assign ids, then write. An object in
// the first root may refer to one in the second, and its number must be known by then. The roots
// are dereferenced unchecked, so none may be null.
std::string ContentWriter::WriteObjects(const std::vector<const GameObject*>& roots) const {
    TreeWriter writer(layers_);
    for (const GameObject* root : roots)
        writer.Collect(*root);
    writer.AssignIds();
    Json objects = Json::array();
    for (const GameObject* root : roots)
        objects.push_back(writer.ObjectJson(*root));
    Json document = Json::object();
    document["objects"] = std::move(objects);
    return Text(document);
}

// Only the root objects and what lies below them are written, in the same form as any other object
// file; nothing about the scene itself is stored.
std::string ContentWriter::WriteScene(const Scene& scene) const {
    std::vector<const GameObject*> roots(scene.GetRootGameObjects().begin(),
                                         scene.GetRootGameObjects().end());
    return WriteObjects(roots);
}

std::string ContentWriter::WriteAsset(const DataAsset& asset) const {
    // Nothing is collected, so no object counts as inside: a reference from an asset is kept only
    // when it leads to a data asset with a key, and others become null with a warning.
    TreeWriter writer(layers_);
    Json document = Json::object();
    document["asset"] = asset.TypeName();
    // Without type information only the type name is written.
    if (const TypeInfo* type = asset.Type()) {
        Json fields = writer.Fields(*type, const_cast<Object*>(static_cast<const Object*>(&asset)));
        if (!fields.empty())
            document["fields"] = std::move(fields);
    }
    return Text(document);
}

} // namespace engine
