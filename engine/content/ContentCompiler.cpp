/*
 * Turns parsed JSON into the flat records of a ContentTemplate, or the fields of a data asset into
 * a list of ContentValues, checking names and value shapes against the registered types. A tree is
 * read in two passes: the first gives objects and components their slots and collects local ids,
 * the second compiles component fields, which may refer to any of those ids. CompileValue,
 * CompileMembers, CompileReference and CompileCall call one another for nested values. path_
 * follows the place being read, for messages, and steps put it back with Pop. Code after Fail or
 * Expected relies on their not returning.
 */
#include "engine/content/ContentCompiler.h"

#include "engine/content/ContentError.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/LayerNames.h"
#include "engine/core/TypeRegistry.h"

#include <climits>

namespace engine {
namespace {

using nlohmann::json;

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

// The phrases carry their article, so that they fit straight after "takes" in the messages of
// CompileCall.
const char* ArgumentName(ArgKind kind) {
    switch (kind) {
    case ArgKind::Bool:
        return "a boolean argument";
    case ArgKind::Int:
        return "an integer argument";
    case ArgKind::Float:
        return "a number argument";
    case ArgKind::String:
        return "a text argument";
    case ArgKind::Object:
        return "an object argument";
    case ArgKind::None:
        break;
    }
    return "no argument";
}

// Gives the value 0 to 15 of a hex digit in either case, or -1 for another character, which
// ReadColor turns into a failure.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Whether `j` is an integer within the range of int.
bool FitsInt(const json& j) {
    // True for signed and unsigned integers alike, but not for a number written with a fraction: 3
    // passes and 3.0 does not.
    if (!j.is_number_integer())
        return false;
    // Unsigned numbers are compared as unsigned. Read as int64_t, 18446744073709551615 would
    // become -1 and pass the range check below.
    if (j.is_number_unsigned())
        return j.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX);
    return j.get<int64_t>() >= INT_MIN && j.get<int64_t>() <= INT_MAX;
}

// Shared by the two messages of CompileReference about a malformed or unknown reference, so that
// they list the same forms.
const char* const kReferenceForms = "null, {\"ref\": id}, {\"asset\": key} or {\"singleton\": type}";

} // namespace

// Keeps references to the registry and the layer names, so both must outlive the compiler. The
// library may be null; every asset key named by an object reference is then reported as unknown.
ContentCompiler::ContentCompiler(const TypeRegistry& registry, const LayerNames& layers,
                                 ContentLibrary* library, std::string file)
    : JsonChecker(std::move(file)), registry_(registry), layers_(layers), library_(library) {}

// ---------------------------------------------------------------------------------------------------
// Files

void ContentCompiler::CompileTree(const json& document, ContentTemplate& into) {
    // Allows "ref" and "singleton" references, which CompileAsset forbids. slotCount_, ids_ and
    // pending_ are not cleared here, so a tree needs a compiler that has not read another one.
    inTree_ = true;
    if (!document.is_object())
        Expected("an object with \"objects\"", document);
    const json* objects = nullptr;
    TakeMembers(document, {{"objects", &objects}}, "unknown member of an object-tree file (it has objects)");
    if (!objects)
        Fail("missing member \"objects\"");
    Push("objects");
    if (!objects->is_array())
        Expected("an array of objects", *objects);
    // Pop cuts path_ back to a length noted earlier, here the one just after "objects", so one
    // mark serves every round of the loop.
    const size_t mark = path_.size();
    for (size_t i = 0; i < objects->size(); ++i) {
        PushIndex(i);
        // A parent of -1 marks a root object.
        CompileObject((*objects)[i], -1, into);
        Pop(mark);
    }
    // Fields come second, once every local id of the file is known.
    for (const PendingFields& p : pending_) {
        // The first pass has long left this place, so the path saved with the fields is put back
        // for messages to name the right component.
        path_ = p.place;
        // The reference stays valid while the fields are compiled, because this pass adds no
        // components to the template, only values to their field lists.
        ContentTemplate::ComponentEntry& component = into.Components()[p.component];
        CompileMembers(*p.fields, *component.type, component.fields);
    }
    path_.clear();
    // Finish needs the totals of the whole tree: the number of slots handed out, and the number of
    // root objects, which is not the number of all objects.
    into.Finish(slotCount_, objects->size());
}

// Appends the asset's field values to `fields` and returns its type. The type has to be known
// before the fields, since it decides how each one is read. "fields" may be left out, and then no
// value is added.
const TypeInfo* ContentCompiler::CompileAsset(const json& document, std::vector<ContentValue>& fields) {
    // Makes FindId and singleton references fail: a data asset has no tree of objects around it to
    // refer to.
    inTree_ = false;
    if (!document.is_object())
        Expected("an object with \"asset\" and \"fields\"", document);
    const json* asset = nullptr;
    const json* members = nullptr;
    TakeMembers(document, {{"asset", &asset}, {"fields", &members}},
                "unknown member of a data-asset file (it has asset and fields)");
    if (!asset)
        Fail("missing member \"asset\"");
    Push("asset");
    if (!asset->is_string())
        Expected("a data-asset type name", *asset);
    const std::string& name = asset->get_ref<const std::string&>();
    const TypeInfo* type = registry_.Find(name);
    if (!type)
        Fail("unknown type " + Quoted(name));
    if (type->Kind() != TypeKind::Asset)
        Fail(Quoted(name) + " is not a data-asset type");
    // Checked here, while path_ still points at "asset", so that the message names the member that
    // chose the type.
    if (!type->CanCreate())
        Fail(Quoted(name) + " cannot be created (it is a base type)");
    Pop(0);
    if (members) {
        Push("fields");
        if (!members->is_object())
            Expected("an object of the fields of " + name, *members);
        CompileMembers(*members, *type, fields);
        Pop(0);
    }
    return type;
}

// ---------------------------------------------------------------------------------------------------
// Objects and components

void ContentCompiler::CompileObject(const json& j, int parent, ContentTemplate& into) {
    const Level level = Nest(); // children are read by recursion
    if (!j.is_object())
        Expected("an object", j);
    const size_t mark = path_.size();
    ContentTemplate::ObjectEntry entry;
    entry.parent = parent;
    // Slots number objects, transforms and components in one sequence. A first object with two
    // components takes 0 for itself, 1 for its transform, and 2 and 3 for the components; its
    // first child then starts at 4.
    entry.slot = slotCount_;
    slotCount_ += 2; // the object and its transform
    const json* id = nullptr;
    const json* components = nullptr;
    const json* children = nullptr;
    // A flag of its own, rather than a test of entry.name, lets a name given as an empty text
    // count as given.
    bool named = false;
    // nlohmann::json goes through members sorted by key, so "children" and "components" come
    // before "name". Id, components and children are therefore only noted here and handled once
    // the object itself is in the template.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        const json& v = it.value();
        Push(key);
        if (key == "name") {
            if (!v.is_string())
                Expected("a text", v);
            entry.name = v.get_ref<const std::string&>();
            named = true;
        } else if (key == "id") {
            id = &v;
        } else if (key == "active") {
            if (!v.is_boolean())
                Expected("true or false", v);
            entry.active = v.get<bool>();
        } else if (key == "tag") {
            if (!v.is_string())
                Expected("a text", v);
            entry.tag = v.get_ref<const std::string&>();
        } else if (key == "layer") {
            if (v.is_number_integer()) {
                // An unsigned number too large for int64_t turns negative here, so the range check
                // below rejects it too.
                const int64_t layer = v.get<int64_t>();
                if (layer < 0 || layer >= LayerNames::kCount)
                    Fail("layer " + std::to_string(layer) + " is out of range 0..31");
                entry.layer = static_cast<int>(layer);
            } else if (v.is_string()) {
                // IndexOf gives a negative index for a name it does not know; the check below
                // keeps that from reaching the entry.
                entry.layer = layers_.IndexOf(v.get_ref<const std::string&>());
                if (entry.layer < 0)
                    Fail("unknown layer " + Describe(v));
            } else {
                Expected("a layer name or an index 0..31", v);
            }
        } else if (key == "transform") {
            CompileTransform(v, entry);
        } else if (key == "components") {
            if (!v.is_array())
                Expected("an array of components", v);
            components = &v;
        } else if (key == "children") {
            if (!v.is_array())
                Expected("an array of objects", v);
            children = &v;
        } else {
            Fail(
                "unknown member of an object (it has name, id, active, tag, layer, transform, components and "
                "children)");
        }
        Pop(mark);
    }
    if (!named)
        Fail("missing member \"name\"");

    // Noted before the push, this is the index the object is about to get. The children receive it
    // as their parent.
    const size_t index = into.Objects().size();
    // The object's components form one unbroken run from here, because all of them are added
    // before any child adds its own.
    entry.firstComponent = static_cast<uint32_t>(into.Components().size());
    into.Objects().push_back(std::move(entry));
    if (components) {
        Push("components");
        const size_t listMark = path_.size();
        for (size_t i = 0; i < components->size(); ++i) {
            PushIndex(i);
            CompileComponent((*components)[i], into);
            Pop(listMark);
        }
        Pop(mark);
    }
    // Fetched only now, after the components. It must not be used once the children are compiled,
    // since adding their entries can move the array of objects.
    ContentTemplate::ObjectEntry& added = into.Objects()[index];
    added.componentCount = static_cast<uint32_t>(into.Components().size()) - added.firstComponent;
    if (id) {
        // The id covers the slots from the object up to, not including, slotCount_: the object,
        // its transform and its components. That holds only before the children take slots. For an
        // object at slot 4 with two components the range is 4 to 8. The null type marks an object
        // rather than a component.
        LocalId local{added.slot, slotCount_, nullptr, path_};
        Push("id");
        DeclareId(*id, std::move(local));
        Pop(mark);
    }
    // Children come last, so that they fall outside both the component run and the slot range
    // recorded above.
    if (children) {
        Push("children");
        const size_t listMark = path_.size();
        for (size_t i = 0; i < children->size(); ++i) {
            PushIndex(i);
            CompileObject((*children)[i], static_cast<int>(index), into);
            Pop(listMark);
        }
        Pop(mark);
    }
}

// Adds one component with its type, slot and id, but leaves its fields to the second pass of
// CompileTree, as they may refer to ids declared further on in the file.
void ContentCompiler::CompileComponent(const json& j, ContentTemplate& into) {
    if (!j.is_object())
        Expected("an object", j);
    const size_t mark = path_.size();
    const json* type = nullptr;
    const json* id = nullptr;
    const json* enabled = nullptr;
    const json* fields = nullptr;
    TakeMembers(j, {{"type", &type}, {"id", &id}, {"enabled", &enabled}, {"fields", &fields}},
                "unknown member of a component (it has type, id, enabled and fields)");
    if (!type)
        Fail("missing member \"type\"");
    ContentTemplate::ComponentEntry entry;
    Push("type");
    entry.type = FindComponentType(*type);
    Pop(mark);
    if (enabled) {
        Push("enabled");
        if (!enabled->is_boolean())
            Expected("true or false", *enabled);
        entry.enabled = enabled->get<bool>();
        // "enabled": true is accepted for every component, as it changes nothing. Only false needs
        // a type derived from Behaviour, and it fails as well when Behaviour is not registered.
        const TypeInfo* behaviour = registry_.Find<Behaviour>();
        if (!entry.enabled && !(behaviour && entry.type->IsA(*behaviour)))
            Fail(entry.type->Name() + " has no enabled flag");
        Pop(mark);
    }
    // Components take one slot each, straight after the object and transform or the component
    // before.
    entry.slot = slotCount_++;
    if (id) {
        // A component's id covers just its own slot, and its type tells it apart from an object's
        // id. The path is copied before "id" is pushed, so it names the component.
        LocalId local{entry.slot, entry.slot + 1, entry.type, path_};
        Push("id");
        DeclareId(*id, std::move(local));
        Pop(mark);
    }
    // The position the entry gets from the push at the end; no other component may be added in
    // between, or the pending fields would go to the wrong one.
    const auto index = static_cast<uint32_t>(into.Components().size());
    if (fields) {
        Push("fields");
        if (!fields->is_object())
            Expected("an object of the fields of " + entry.type->Name(), *fields);
        if (!fields->empty())
            pending_.push_back({fields, path_, index});
        Pop(mark);
    }
    into.Components().push_back(std::move(entry));
}

// Members left out keep the values the entry already has, so a transform may give only a position,
// for instance.
void ContentCompiler::CompileTransform(const json& j, ContentTemplate::ObjectEntry& entry) {
    if (!j.is_object())
        Expected("an object of position, rotation and scale", j);
    const size_t mark = path_.size();
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        Push(key);
        ContentValue v;
        if (key == "position") {
            ReadFloats(it.value(), 3, "[x, y, z]", v);
            entry.position = Vector3(v.floats[0], v.floats[1], v.floats[2]);
        } else if (key == "rotation") {
            ReadFloats(it.value(), 3, "[pitch, yaw, roll] in degrees", v);
            // The file gives angles in degrees; the template keeps the quaternion made from them.
            entry.rotation = Quaternion::Euler(v.floats[0], v.floats[1], v.floats[2]);
        } else if (key == "scale") {
            ReadFloats(it.value(), 3, "[x, y, z]", v);
            entry.scale = Vector3(v.floats[0], v.floats[1], v.floats[2]);
        } else {
            Fail("unknown member of a transform (it has position, rotation and scale)");
        }
        Pop(mark);
    }
}

// Integers are stored as their decimal text, so the ids 7 and "7" are the same one, and using both
// in a file is a duplicate.
void ContentCompiler::DeclareId(const json& j, LocalId id) {
    std::string text;
    if (j.is_string())
        text = j.get_ref<const std::string&>();
    else if (j.is_number_integer())
        text = std::to_string(j.get<int64_t>());
    else
        Expected("a local id (a text or an integer)", j);
    // try_emplace leaves the first owner in place when the id is taken, so its stored place can be
    // named in the message.
    auto [it, added] = ids_.try_emplace(text, std::move(id));
    if (!added)
        Fail("local id " + Quoted(text) + " is already used by " + it->second.place);
}

// Looks an id up by the same text form that DeclareId stores, so "ref": 7 finds an object whose id
// is "7". In a tree it is reached only from the second pass, when ids_ is complete, so forward
// references work.
const ContentCompiler::LocalId& ContentCompiler::FindId(const json& j) {
    std::string text;
    if (j.is_string())
        text = j.get_ref<const std::string&>();
    else if (j.is_number_integer())
        text = std::to_string(j.get<int64_t>());
    else
        Expected("a local id (a text or an integer)", j);
    // Gives a clearer reason than an unknown id would, since a data-asset file declares none.
    if (!inTree_)
        Fail("a data-asset file has no objects to refer to");
    auto it = ids_.find(text);
    if (it == ids_.end())
        Fail("unknown local id " + Quoted(text));
    return it->second;
}

// Serves the "type" of a component and the singletons named by references and calls, so a
// singleton cannot be a transform or a base type either.
const TypeInfo* ContentCompiler::FindComponentType(const json& j) {
    if (!j.is_string())
        Expected("a component type name", j);
    const std::string& name = j.get_ref<const std::string&>();
    const TypeInfo* type = registry_.Find(name);
    if (!type)
        Fail("unknown type " + Quoted(name));
    if (type->Kind() != TypeKind::Component)
        Fail(Quoted(name) + " is not a component type");
    // CompileObject has already reserved the slot after the object for its transform; a second one
    // listed as a component would not match that numbering.
    if (type == registry_.Find<Transform>())
        Fail("the transform is given by the object's \"transform\" member, not as a component");
    if (!type->CanCreate())
        Fail(Quoted(name) + " cannot be created (it is a base type)");
    return type;
}

// Loads the asset while the content is being compiled, so a broken asset fails here, at the place
// that names it.
DataAsset* ContentCompiler::FindAsset(const json& j) {
    if (!j.is_string())
        Expected("an asset key", j);
    const std::string& key = j.get_ref<const std::string&>();
    // Asking for the key first separates an unknown key from an asset that exists but fails to
    // load, which reports the library's own error.
    if (!library_ || !library_->Exists(key))
        Fail("unknown asset " + Quoted(key));
    std::string error;
    DataAsset* asset = library_->LoadAssetFor(key, error);
    if (!asset)
        Fail(error);
    return asset;
}

// ---------------------------------------------------------------------------------------------------
// Values

void ContentCompiler::CompileMembers(const json& j, const TypeInfo& type, std::vector<ContentValue>& out) {
    const size_t mark = path_.size();
    out.reserve(out.size() + j.size());
    for (auto it = j.begin(); it != j.end(); ++it) {
        Push(it.key());
        const FieldInfo* field = type.FindField(it.key());
        if (!field)
            Fail("unknown field of " + type.Name());
        ContentValue v = CompileValue(it.value(), *field->type);
        v.field = field;
        out.push_back(std::move(v));
        Pop(mark);
    }
}

// Accepts exactly `count` numbers, integers included. `what` describes the expected form, and a
// wrong element reports the whole array. The callers ask for 2 to 4 numbers.
void ContentCompiler::ReadFloats(const json& j, size_t count, const char* what, ContentValue& out) {
    if (!j.is_array() || j.size() != count)
        Expected(what, j);
    for (size_t i = 0; i < count; ++i) {
        if (!j[i].is_number())
            Expected(what, j);
        out.floats[i] = j[i].get<float>();
    }
    out.kind = ContentValue::Kind::Floats;
}

void ContentCompiler::ReadColor(const json& j, ContentValue& out) {
    const char* const what = "[r, g, b], [r, g, b, a], \"#RRGGBB\" or \"#RRGGBBAA\"";
    out.kind = ContentValue::Kind::Floats;
    // Alpha is opaque unless the fourth component below replaces it.
    out.floats[3] = 1.0f;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            Expected(what, j);
        // Pairs of digits start at 1, 3, 5 and, with nine characters, 7. "#FF8000" gives 255, 128
        // and 0, so about 1, 0.502 and 0, with alpha left at 1.
        for (size_t i = 0; 1 + 2 * i < s.size(); ++i) {
            const int hi = HexDigit(s[1 + 2 * i]);
            const int lo = HexDigit(s[2 + 2 * i]);
            if (hi < 0 || lo < 0)
                Expected(what, j);
            out.floats[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
        Expected(what, j);
    // Numbers of an array are taken as they are, neither divided by 255 nor limited to 0..1.
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number())
            Expected(what, j);
        out.floats[i] = j[i].get<float>();
    }
}

void ContentCompiler::ReadBool(const json& j, ContentValue& v) {
    if (!j.is_boolean())
        Expected("true or false", j);
    v.kind = ContentValue::Kind::Bool;
    v.boolean = j.get<bool>();
}

void ContentCompiler::ReadInt(const json& j, ContentValue& v) {
    if (!FitsInt(j))
        Expected("an integer", j);
    v.kind = ContentValue::Kind::Int;
    v.integer = j.get<int>();
}

// Keeps the number as a double and marks it Float; for a Double field, CompileValue changes the
// kind afterwards.
void ContentCompiler::ReadNumber(const json& j, ContentValue& v) {
    if (!j.is_number())
        Expected("a number", j);
    v.kind = ContentValue::Kind::Float;
    v.number = j.get<double>();
}

void ContentCompiler::ReadText(const json& j, ContentValue& v) {
    if (!j.is_string())
        Expected("a text", j);
    v.kind = ContentValue::Kind::Text;
    v.text = j.get_ref<const std::string&>();
}

// Chooses the reader by the field's declared kind, not by the shape of the JSON, so the same [1,
// 2, 3] becomes floats for a Vector3 and integers for a Vector3Int.
ContentValue ContentCompiler::CompileValue(const json& j, const FieldType& type) {
    using Kind = ContentValue::Kind;
    const Level level = Nest(); // records and arrays are read by recursion
    ContentValue v;
    switch (type.kind) {
    case FieldKind::Bool:
        ReadBool(j, v);
        break;
    case FieldKind::Int:
        ReadInt(j, v);
        break;
    case FieldKind::Float:
    case FieldKind::Double:
        ReadNumber(j, v);
        // ReadNumber has just set Float for both kinds, so this has to come after it.
        v.kind = type.kind == FieldKind::Float ? Kind::Float : Kind::Double;
        break;
    case FieldKind::String:
        ReadText(j, v);
        break;
    case FieldKind::Vector2:
        ReadFloats(j, 2, "[x, y]", v);
        break;
    case FieldKind::Vector3:
        ReadFloats(j, 3, "[x, y, z]", v);
        break;
    case FieldKind::Vector4:
        ReadFloats(j, 4, "[x, y, z, w]", v);
        break;
    case FieldKind::Vector2Int:
    case FieldKind::Vector3Int: {
        const size_t count = type.kind == FieldKind::Vector2Int ? 2 : 3;
        const char* const what = count == 2 ? "[x, y] of integers" : "[x, y, z] of integers";
        if (!j.is_array() || j.size() != count)
            Expected(what, j);
        for (size_t i = 0; i < count; ++i) {
            if (!FitsInt(j[i]))
                Expected(what, j);
            v.ints[i] = j[i].get<int>();
        }
        v.kind = Kind::Ints;
        break;
    }
    case FieldKind::Quaternion: {
        const char* const what = "[x, y, z, w] or {\"euler\": [x, y, z]}";
        if (j.is_array()) {
            ReadFloats(j, 4, what, v);
        } else if (j.is_object() && j.size() == 1 && j.contains("euler")) {
            const size_t mark = path_.size();
            Push("euler");
            ReadFloats(j["euler"], 3, "[x, y, z] in degrees", v);
            Pop(mark);
            const Quaternion q = Quaternion::Euler(v.floats[0], v.floats[1], v.floats[2]);
            // The angles share v.floats with the result, so the quaternion is computed in full
            // before any of them is overwritten.
            v.floats[0] = q.x, v.floats[1] = q.y, v.floats[2] = q.z, v.floats[3] = q.w;
        } else {
            Expected(what, j);
        }
        break;
    }
    case FieldKind::Color:
        ReadColor(j, v);
        break;
    case FieldKind::Enum: {
        const EnumInfo* registered = registry_.EnumOf(type);
        if (!registered)
            Fail("the enum type of this field is not registered");
        const EnumInfo& info = *registered;
        const std::string enumName = info.name.empty() ? "the enum" : info.name;
        if (j.is_string()) {
            // ValueOf writes the number of the name into v.integer, so names and plain integers
            // both end up as the Int kind set below.
            if (!info.ValueOf(j.get_ref<const std::string&>(), v.integer)) {
                std::string names;
                // Joins the names as a sentence would: A, B and C.
                for (size_t i = 0; i < info.values.size(); ++i)
                    names += (i == 0                        ? ""
                              : i + 1 == info.values.size() ? " and "
                                                            : ", ") +
                             info.values[i].first;
                Fail("unknown value " + Describe(j) + " of " + enumName + " (it has " + names + ")");
            }
        } else if (FitsInt(j)) {
            // An integer is taken without checking that the enum has a value of that number.
            v.integer = j.get<int>();
        } else {
            Expected("a value name of " + enumName, j);
        }
        v.kind = Kind::Int;
        break;
    }
    case FieldKind::Record: {
        const TypeInfo* record = registry_.RecordOf(type);
        if (!record)
            Fail("the record type of this field is not registered");
        if (!j.is_object())
            Expected("an object of the fields of " + record->Name(), j);
        v.kind = Kind::Members;
        // The members become the items of this value, each tagged with its field of the record, so
        // records nest to the depth of the JSON.
        CompileMembers(j, *record, v.items);
        break;
    }
    case FieldKind::Array: {
        if (!j.is_array())
            Expected("an array", j);
        v.kind = Kind::Elements;
        v.items.reserve(j.size());
        const size_t mark = path_.size();
        for (size_t i = 0; i < j.size(); ++i) {
            PushIndex(i);
            v.items.push_back(CompileValue(j[i], *type.element));
            Pop(mark);
        }
        break;
    }
    case FieldKind::ObjectRef:
        // Returned at once, because CompileReference decides the kind itself.
        return CompileReference(j, type.refKind, type.accepts);
    case FieldKind::AssetReference:
        if (!j.is_string() && !j.is_null())
            Expected("a content key text or null", j);
        // Only the key is kept. Unlike the "asset" form of an object reference, it is neither
        // looked up nor loaded here, so a key that does not exist passes.
        v.kind = Kind::AssetKey;
        if (j.is_string())
            v.text = j.get_ref<const std::string&>();
        break;
    case FieldKind::Event: {
        if (!j.is_array())
            Expected("an array of bound calls", j);
        v.kind = Kind::Calls;
        const size_t mark = path_.size();
        for (size_t i = 0; i < j.size(); ++i) {
            PushIndex(i);
            v.items.push_back(CompileCall(j[i]));
            Pop(mark);
        }
        break;
    }
    }
    return v;
}

// Reads null or an object with a single member whose key is the form. `kind` tells what the field
// can hold, and `accepts`, where given, tests a concrete object.
ContentValue ContentCompiler::CompileReference(const json& j, RefKind kind, bool (*accepts)(const Object*)) {
    using Kind = ContentValue::Kind;
    ContentValue v;
    v.accepts = accepts;
    // Null keeps the kind a new ContentValue has; only `accepts` is set.
    if (j.is_null())
        return v;
    if (!j.is_object() || j.size() != 1)
        Expected(kReferenceForms, j);
    const size_t mark = path_.size();
    const std::string& form = j.begin().key();
    const json& value = j.begin().value();
    Push(form);
    if (form == "ref") {
        if (kind == RefKind::Asset)
            Fail("this field takes a data asset, not an object of the file");
        const LocalId& id = FindId(value);
        // id.type is null for an object's id, so a type here means that the id names a component.
        if (kind == RefKind::GameObject && id.type)
            Fail(Describe(value) + " is a " + id.type->Name() + "; this field takes a game object");
        v.kind = Kind::LocalRef;
        v.slot = id.slot;
        // A game object is one exact slot. Other fields keep the whole range of the id: a
        // reference to an object at slot 4 with two components spans 4 to 8, so one of its
        // components can still be picked from it.
        v.slotEnd = kind == RefKind::GameObject ? id.slot + 1 : id.slotEnd;
        // Only here is the target certain already; for the other kinds the slot range alone does
        // not say which object fits.
        if (kind == RefKind::GameObject)
            v.resolved = static_cast<int32_t>(id.slot);
        v.text = file_ + ": " + path_ + ": " + Describe(value);
    } else if (form == "asset") {
        if (kind == RefKind::GameObject || kind == RefKind::Component)
            Fail("this field takes an object, not a data asset");
        DataAsset* asset = FindAsset(value);
        // The asset is loaded, so its type can be tested right away. A null `accepts` takes any
        // asset.
        if (accepts && !accepts(asset))
            Fail("asset " + Describe(value) + " is a " + asset->TypeName() + ", which does not fit here");
        v.kind = Kind::FixedRef;
        // Stores the asset's id rather than the pointer.
        v.object = asset->Id();
    } else if (form == "singleton") {
        if (!inTree_)
            Fail("a data-asset file cannot name a singleton");
        if (kind == RefKind::Asset)
            Fail("this field takes a data asset, not a singleton");
        v.kind = Kind::SingletonRef;
        // The name is that of a component type even when the field takes a game object;
        // singletonObject records that difference.
        v.type = FindComponentType(value);
        v.singletonObject = kind == RefKind::GameObject;
        v.text = file_ + ": " + path_;
    } else {
        Fail(std::string("unknown form of reference (expected ") + kReferenceForms + ")");
    }
    Pop(mark);
    return v;
}

// Compiles one bound call in order: the target gives the type, the type gives the method, and the
// method's parameters decide which of "argument", "arguments" and "dynamic" may be given.
ContentValue ContentCompiler::CompileCall(const json& j) {
    if (!j.is_object())
        Expected("a bound call {\"target\": ..., \"method\": ...}", j);
    const size_t mark = path_.size();
    const json* target = nullptr;
    const json* method = nullptr;
    const json* argument = nullptr;
    const json* arguments = nullptr;
    const json* dynamic = nullptr;
    TakeMembers(j,
                {{"target", &target},
                 {"method", &method},
                 {"argument", &argument},
                 {"arguments", &arguments},
                 {"dynamic", &dynamic}},
                "unknown member of a bound call (it has target, method, argument, arguments and dynamic)");
    if (!target)
        Fail("missing member \"target\"");
    if (!method)
        Fail("missing member \"method\"");

    ContentValue call;
    call.kind = ContentValue::Kind::Call;
    const TypeInfo* targetType = nullptr;
    Push("target");
    // Null and "asset" are refused, since a call needs a target among the objects of the file or a
    // singleton.
    if (!target->is_object() || target->size() != 1 ||
        (!target->contains("ref") && !target->contains("singleton")))
        Expected("{\"ref\": id} or {\"singleton\": type}", *target);
    if (target->contains("ref")) {
        Push("ref");
        const LocalId& id = FindId((*target)["ref"]);
        call.slot = id.slot;
        // An object's id offers the methods of GameObject only. To call a method of a component,
        // the component needs an id of its own.
        targetType = id.type ? id.type : registry_.Find<GameObject>();
    } else {
        Push("singleton");
        call.type = FindComponentType((*target)["singleton"]);
        targetType = call.type;
    }
    Pop(mark);

    Push("method");
    if (!method->is_string())
        Expected("a method name", *method);
    const std::string& name = method->get_ref<const std::string&>();
    // targetType is null when GameObject is not registered; the call then fails as an unknown
    // method instead of using a null type.
    call.method = targetType ? targetType->FindMethod(name) : nullptr;
    if (!call.method)
        Fail("unknown method " + Quoted(name) + " of " + (targetType ? targetType->Name() : "GameObject"));
    const MethodInfo& m = *call.method;
    const size_t arity = m.Arity();
    Pop(mark);

    // What the method takes, for messages: "no argument", "a text argument", "2 arguments (a text
    // argument, a text argument)".
    auto takes = [&] {
        if (arity <= 1)
            return std::string(ArgumentName(arity == 0 ? ArgKind::None : m.params.front()));
        std::string text = std::to_string(arity) + " arguments (";
        for (size_t i = 0; i < arity; ++i)
            text += (i ? ", " : "") + std::string(ArgumentName(m.params[i]));
        return text + ")";
    };
    if (dynamic) {
        Push("dynamic");
        if (!dynamic->is_boolean())
            Expected("true or false", *dynamic);
        // "dynamic": false does the same as leaving it out, so a constant argument may stand
        // beside it.
        if (dynamic->get<bool>()) {
            if (arity == 0)
                Fail("method " + Quoted(name) + " takes no argument");
            if (arity > 1)
                Fail("method " + Quoted(name) + " takes " + takes() +
                     "; only a method of one argument takes the event's own");
            call.mode = PersistentCall::Mode::EventArgument;
        }
        Pop(mark);
    }
    // Tested before the mode and the number of parameters, so that giving both is reported as such
    // whatever the method takes.
    if (argument && arguments) {
        Push("arguments");
        Fail("give either \"argument\" or \"arguments\", not both");
    }
    if (argument || arguments) {
        Push(argument ? "argument" : "arguments");
        if (call.mode == PersistentCall::Mode::EventArgument)
            Fail(std::string("give either \"") + (argument ? "argument" : "arguments") +
                 "\" or \"dynamic\": true, not both");
        // This comes before the size check, so even an empty "arguments" array is refused for a
        // method without parameters.
        if (arity == 0)
            Fail("method " + Quoted(name) + " takes no argument");
        if (argument) {
            if (arity > 1)
                Fail("method " + Quoted(name) + " takes " + takes() + ": give \"arguments\": [...]");
            // With no parameters and several already excluded, the method has exactly one here, at
            // index 0.
            call.items.push_back(CompileArgument(*argument, m, 0));
        } else {
            if (!arguments->is_array())
                Expected("an array of the method's arguments", *arguments);
            // Every parameter needs its value; the equal sizes also keep the index within both the
            // array and the method's parameters.
            if (arguments->size() != arity)
                Fail("method " + Quoted(name) + " takes " + takes() + ", not " +
                     std::to_string(arguments->size()));
            const size_t listMark = path_.size();
            for (size_t i = 0; i < arity; ++i) {
                PushIndex(i);
                call.items.push_back(CompileArgument((*arguments)[i], m, i));
                Pop(listMark);
            }
        }
        call.mode = PersistentCall::Mode::Constant;
        // No argument was given and the event's own is not used, so the method must have no
        // parameters. For one parameter the message offers both ways out, for more only
        // "arguments".
        Pop(mark);
    } else if (call.mode == PersistentCall::Mode::NoArgument && arity != 0) {
        Fail("method " + Quoted(name) + " takes " + takes() +
             (arity == 1 ? ": give \"argument\" or \"dynamic\": true" : ": give \"arguments\": [...]"));
    }
    return call;
}

// Reads the constant for parameter `index`, which must be below the method's arity. The readers
// are those of fields, so an integer suits a number parameter, but 2.0 does not suit an integer
// one.
ContentValue ContentCompiler::CompileArgument(const json& j, const MethodInfo& method, size_t index) {
    ContentValue v;
    switch (method.params[index]) {
    case ArgKind::Bool:
        ReadBool(j, v);
        break;
    case ArgKind::Int:
        ReadInt(j, v);
        break;
    case ArgKind::Float:
        ReadNumber(j, v);
        break;
    case ArgKind::String:
        ReadText(j, v);
        break;
    case ArgKind::Object:
        // RefKind::Any allows all forms of reference. What the parameter really takes is left to
        // its own entry in acceptsObjects, which runs parallel to params.
        return CompileReference(j, RefKind::Any, method.acceptsObjects[index]);
    case ArgKind::None:
        break;
    }
    return v;
}

} // namespace engine
