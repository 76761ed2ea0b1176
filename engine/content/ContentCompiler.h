#pragma once
// Reads a content file's JSON into the pre-resolved form, checking everything a file can get wrong:
// unknown members, types, fields, enum values, methods, local ids and assets, and values of the wrong
// kind. The first problem ends the read with one ContentError naming the file and the place in it
// (through JsonChecker, which it reads with).

#include "engine/content/ContentTemplate.h"
#include "engine/content/ContentValue.h"
#include "engine/content/JsonChecker.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ContentLibrary;
class DataAsset;
class LayerNames;
class TypeRegistry;

class ContentCompiler : private JsonChecker {
public:
    /// A compiler for the file `file`; assets named by key come from `library` (none when null).
    ContentCompiler(const TypeRegistry& registry, const LayerNames& layers, ContentLibrary* library,
                    std::string file);

    /// Parses `text` as JSON; a syntax error throws ContentError with the file and the parser's position.
    using JsonChecker::Parse;

    /// Reads an object-tree file `{"objects": [...]}` into `into`.
    void CompileTree(const nlohmann::json& document, ContentTemplate& into);
    /// Reads a data-asset file `{"asset": "Type", "fields": {...}}`: its type, and the field values.
    const TypeInfo* CompileAsset(const nlohmann::json& document, std::vector<ContentValue>& fields);

private:
    struct LocalId {
        uint32_t slot = 0;
        uint32_t slotEnd = 0;
        const TypeInfo* type = nullptr; // the component's type; null for a game object
        std::string place;
    };
    struct PendingFields {
        const nlohmann::json* fields = nullptr;
        std::string place;
        uint32_t component = 0;
    };

    /// A scalar of the kind named, or a failure naming what was expected.
    void ReadBool(const nlohmann::json& j, ContentValue& v);
    void ReadInt(const nlohmann::json& j, ContentValue& v);
    /// A number, as a float value (callers set another number kind where needed).
    void ReadNumber(const nlohmann::json& j, ContentValue& v);
    void ReadText(const nlohmann::json& j, ContentValue& v);

    void CompileObject(const nlohmann::json& j, int parent, ContentTemplate& into);
    void CompileComponent(const nlohmann::json& j, ContentTemplate& into);
    void CompileTransform(const nlohmann::json& j, ContentTemplate::ObjectEntry& entry);
    void DeclareId(const nlohmann::json& j, LocalId id);
    void CompileMembers(const nlohmann::json& j, const TypeInfo& type, std::vector<ContentValue>& out);
    ContentValue CompileValue(const nlohmann::json& j, const FieldType& type);
    void ReadFloats(const nlohmann::json& j, size_t count, const char* what, ContentValue& out);
    void ReadColor(const nlohmann::json& j, ContentValue& out);
    ContentValue CompileReference(const nlohmann::json& j, RefKind kind, bool (*accepts)(const Object*));
    ContentValue CompileCall(const nlohmann::json& j);
    /// Argument `index` of a bound call to `method`, read as the kind that argument takes.
    ContentValue CompileArgument(const nlohmann::json& j, const MethodInfo& method, size_t index);
    const LocalId& FindId(const nlohmann::json& j);
    const TypeInfo* FindComponentType(const nlohmann::json& j);
    DataAsset* FindAsset(const nlohmann::json& j);

    const TypeRegistry& registry_;
    const LayerNames& layers_;
    ContentLibrary* library_;
    bool inTree_ = false;
    uint32_t slotCount_ = 0;
    std::map<std::string, LocalId, std::less<>> ids_;
    std::vector<PendingFields> pending_;
};

} // namespace engine
