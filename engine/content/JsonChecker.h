#pragma once
// Checking a JSON document read from a file, one place at a time. The checker holds the file's name and
// the path of the place being read ("objects[0].components[1].fields.speed"); a failure throws one
// ContentError whose text names both: "<file>: <path>: <message>" ("<file>: <message>" at the top).
// The content compiler, the catalogue reader and the content packer all read their files through it,
// so every file a user can get wrong is reported the same way.
//
// Files come from disk and from servers, so nothing here trusts their shape: values are described in
// messages by a short cut (never serialised whole), and reading deeper than kMaxDepth nested levels is
// refused (see Nest) instead of recursing until the stack runs out.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class JsonChecker {
public:
    /// Levels of nesting a reader may enter through Nest (objects in objects, arrays in arrays, ...).
    static constexpr int kMaxDepth = 64;

    /// A checker for the file `file` (as messages name it), at its top.
    explicit JsonChecker(std::string file);

    /// Parses `text`; a syntax error throws ContentError naming `file` and the parser's position.
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    /// `value` as JSON text cut to at most 40 characters ("..." at the end when cut), built without
    /// walking more of the value than it shows: safe for values of any size and depth.
    static std::string Describe(const nlohmann::json& value);

    const std::string& File() const { return file_; }
    /// The place being read; empty at the top of the file.
    const std::string& Path() const { return path_; }

    /// Throws the ContentError for `message` at the current place.
    [[noreturn]] void Fail(const std::string& message) const;
    /// Fails with "expected <what>, got <value>".
    [[noreturn]] void Expected(const std::string& what, const nlohmann::json& got) const;

    /// Moves into the member `member` (".member") or the element `index` ("[index]"); Pop goes back to
    /// a length the path had before (read it with Path().size()).
    void Push(std::string_view member);
    void PushIndex(size_t index);
    void Pop(size_t length) { path_.resize(length); }

    /// One nesting level entered by a reader that recurses, held while it reads the level; the level
    /// past kMaxDepth fails with "nested deeper than 64 levels".
    class Level {
    public:
        explicit Level(JsonChecker& checker);
        ~Level() { --checker_.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        JsonChecker& checker_;
    };
    [[nodiscard]] Level Nest() { return Level(*this); }

    /// The member `name` of `object`; fails with "missing member "name"" when it has none.
    const nlohmann::json& Member(const nlohmann::json& object, const char* name) const;
    /// The text `value` holds; fails with "expected <what>, got ..." for any other value.
    const std::string& Text(const nlohmann::json& value, const char* what) const;
    /// Fails at "<path>.<member>" with "unknown member of <what> (it has a, b and c)" for a member of
    /// `object` not in `names`.
    void OnlyMembers(const nlohmann::json& object, std::initializer_list<const char*> names,
                     const char* what);
    /// Points each slot at the member of `object` with its name; any other member fails, at its place,
    /// with `unknown`.
    void TakeMembers(const nlohmann::json& object,
                     std::initializer_list<std::pair<const char*, const nlohmann::json**>> slots,
                     const char* unknown);

protected:
    std::string file_;
    std::string path_;

private:
    int depth_ = 0;
};

} // namespace engine
