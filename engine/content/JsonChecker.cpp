/*
 * Turns whatever is wrong in a JSON document into a ContentError that names the place. A reader
 * extends one shared path with Push and PushIndex as it descends and cuts it back with Pop, and
 * the member checks end in Fail, which joins file, path and message. A failed check throws without
 * restoring the path. Level counts nesting apart from the path.
 */
#include "engine/content/JsonChecker.h"

#include "engine/content/ContentError.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr size_t kDescribeLimit = 40;

// The replace handler substitutes bytes that are not valid UTF-8, where the default one would
// throw. DescribeInto needs this because its substr calls can split a character.
std::string Scalar(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// Appends `j` as compact JSON until `out` is past `limit`; each level adds at least one character, so
/// this recurses at most `limit` levels however deep `j` is.
void DescribeInto(const json& j, std::string& out, size_t limit) {
    if (out.size() > limit)
        return;
    if (j.is_array() || j.is_object()) {
        out += j.is_array() ? '[' : '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end() && out.size() <= limit; ++it) {
            if (!first)
                out += ',';
            first = false;
            if (j.is_object()) {
                out += Scalar(json(it.key().substr(0, limit)));
                out += ':';
            }
            DescribeInto(it.value(), out, limit);
        }
        out += j.is_array() ? ']' : '}';
    } else if (j.is_string()) {
        // One character past the limit is enough: 41 kept characters and two quotes exceed 40, so
        // Describe still sees that the text was too long and adds the dots.
        out += Scalar(json(j.get_ref<const std::string&>().substr(0, limit + 1)));
    } else {
        out += Scalar(j);
    }
}

} // namespace

JsonChecker::JsonChecker(std::string file) : file_(std::move(file)) {}

json JsonChecker::Parse(std::string_view text, const std::string& file) {
    try {
        return json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        std::string message = e.what();
        // The parser's own text carries its exception id before the readable part.
        if (size_t close = message.find("] ");
            message.starts_with("[json.exception") && close != std::string::npos)
            message.erase(0, close + 2);
        throw ContentError(file + ": invalid JSON: " + message + " (byte " + std::to_string(e.byte) + ")");
    }
}

std::string JsonChecker::Describe(const json& value) {
    std::string text;
    DescribeInto(value, text, kDescribeLimit);
    if (text.size() > kDescribeLimit)
        text = text.substr(0, kDescribeLimit - 3) + "...";
    return text;
}

void JsonChecker::Fail(const std::string& message) const {
    throw ContentError(file_ + ": " + (path_.empty() ? std::string() : path_ + ": ") + message);
}

void JsonChecker::Expected(const std::string& what, const json& got) const {
    Fail("expected " + what + ", got " + Describe(got));
}

void JsonChecker::Push(std::string_view member) {
    if (!path_.empty())
        path_ += '.';
    path_ += member;
}

void JsonChecker::PushIndex(size_t index) {
    path_ += '[';
    path_ += std::to_string(index);
    path_ += ']';
}

JsonChecker::Level::Level(JsonChecker& checker) : checker_(checker) {
    // The count is taken back before failing because a constructor that throws gets no destructor
    // call. Level 64 can be entered, level 65 fails.
    if (++checker_.depth_ > kMaxDepth) {
        --checker_.depth_;
        checker_.Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
}

const json& JsonChecker::Member(const json& object, const char* name) const {
    // For a value that is not an object, find gives end() too, so such a value is reported as
    // lacking the member.
    auto it = object.find(name);
    if (it == object.end())
        Fail(std::string("missing member \"") + name + "\"");
    return *it;
}

const std::string& JsonChecker::Text(const json& value, const char* what) const {
    if (!value.is_string())
        Expected(what, value);
    return value.get_ref<const std::string&>();
}

void JsonChecker::OnlyMembers(const json& object, std::initializer_list<const char*> names,
                              const char* what) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* n : names)
            known = known || it.key() == n;
        if (known)
            continue;
        std::string list;
        size_t i = 0;
        for (const char* n : names) {
            // With three names, the one at index 1 gets a comma before it and the one at index 2,
            // where i + 1 equals the size, gets " and ".
            list += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
            list += n;
            ++i;
        }
        Push(it.key());
        Fail(std::string("unknown member of ") + what + " (it has " + list + ")");
    }
}

void JsonChecker::TakeMembers(const json& object,
                              std::initializer_list<std::pair<const char*, const json**>> slots,
                              const char* unknown) {
    // A slot whose name is absent from `object` is not written, so callers must set their pointers
    // to null first to recognise a missing member. The pointers lead into `object` and are valid
    // only as long as it is.
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const auto& [name, slot] : slots)
            if (it.key() == name) {
                *slot = &it.value();
                known = true;
                break;
            }
        if (!known) {
            Push(it.key());
            Fail(unknown);
        }
    }
}

} // namespace engine
