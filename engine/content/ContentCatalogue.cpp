#include "engine/content/ContentCatalogue.h"

#include "engine/content/Sha256.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace engine {
namespace {

using json = nlohmann::json;

struct CatalogueError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& place, const std::string& message) {
    throw CatalogueError{place.empty() ? message : place + ": " + message};
}

const json& Member(const json& object, const char* name, const std::string& place) {
    auto it = object.find(name);
    if (it == object.end())
        Fail(place, std::string("missing member \"") + name + "\"");
    return *it;
}

std::string Text(const json& value, const std::string& place, const char* what) {
    if (!value.is_string())
        Fail(place, std::string("expected ") + what);
    return value.get<std::string>();
}

void OnlyMembers(const json& object, std::initializer_list<const char*> names, const std::string& place,
                 const char* what) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool known = false;
        for (const char* n : names)
            known = known || it.key() == n;
        if (!known) {
            std::string list;
            for (const char* n : names)
                list += (list.empty() ? "" : ", ") + std::string(n);
            Fail(place, it.key() + ": unknown member of " + what + " (it has " + list + ")");
        }
    }
}

} // namespace

const char* ContentCatalogue::KindName(Kind kind) {
    switch (kind) {
    case Kind::Template:
        return "template";
    case Kind::Scene:
        return "scene";
    case Kind::Asset:
        return "asset";
    }
    return "template";
}

bool ContentCatalogue::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 200 || name.front() == '.')
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
              c == '_' || c == '-'))
            return false;
    return true;
}

void ContentCatalogue::AddBundle(Bundle bundle) {
    bundleIndex_.emplace(bundle.name, static_cast<int>(bundles_.size()));
    bundles_.push_back(std::move(bundle));
}

void ContentCatalogue::AddEntry(Entry entry) {
    entryIndex_.emplace(entry.key, entries_.size());
    entries_.push_back(std::move(entry));
}

void ContentCatalogue::AddToLabel(const std::string& label, const std::string& key) {
    labels_[label].push_back(key);
}

bool ContentCatalogue::Parse(std::string_view text, const std::string& origin, std::string& error) {
    ContentCatalogue read;
    try {
        json document;
        try {
            document = json::parse(text);
        } catch (const json::parse_error& e) {
            Fail(origin, std::string("not valid JSON (") + e.what() + ")");
        }
        if (!document.is_object())
            Fail(origin, "expected an object with \"bundles\", \"entries\" and \"labels\"");
        OnlyMembers(document, {"bundles", "entries", "labels"}, origin, "the catalogue");

        const json& bundles = Member(document, "bundles", origin);
        if (!bundles.is_array())
            Fail(origin + ": bundles", "expected an array of bundles");
        std::set<std::string> files;
        for (size_t i = 0; i < bundles.size(); ++i) {
            const std::string place = origin + ": bundles[" + std::to_string(i) + "]";
            const json& b = bundles[i];
            if (!b.is_object())
                Fail(place, "expected a bundle object");
            OnlyMembers(b, {"name", "file", "size", "sha256", "dependencies"}, place, "a bundle");
            Bundle bundle;
            bundle.name = Text(Member(b, "name", place), place + ".name", "a bundle name");
            if (!IsPlainName(bundle.name))
                Fail(place + ".name", "\"" + bundle.name + "\" is not a plain name (letters, digits, . _ -)");
            if (read.FindBundle(bundle.name) >= 0)
                Fail(place + ".name", "a second bundle named \"" + bundle.name + "\"");
            bundle.file = Text(Member(b, "file", place), place + ".file", "a file name");
            if (!IsPlainName(bundle.file))
                Fail(place + ".file",
                     "\"" + bundle.file + "\" is not a plain file name (letters, digits, . _ -)");
            if (bundle.file == "catalogue.json" || !files.insert(bundle.file).second)
                Fail(place + ".file", "the file name \"" + bundle.file + "\" is already taken");
            const json& size = Member(b, "size", place);
            if (!size.is_number_integer() || size.get<int64_t>() < 0)
                Fail(place + ".size", "expected a size in bytes");
            bundle.size = size.get<int64_t>();
            bundle.sha256 = Text(Member(b, "sha256", place), place + ".sha256", "a SHA-256 in hex");
            if (!Sha256::IsHex(bundle.sha256))
                Fail(place + ".sha256", "expected 64 lowercase hex digits");
            if (auto deps = b.find("dependencies"); deps != b.end()) {
                if (!deps->is_array())
                    Fail(place + ".dependencies", "expected an array of bundle names");
                for (size_t d = 0; d < deps->size(); ++d)
                    bundle.dependencies.push_back(Text(
                        (*deps)[d], place + ".dependencies[" + std::to_string(d) + "]", "a bundle name"));
            }
            read.AddBundle(std::move(bundle));
        }
        for (size_t i = 0; i < read.bundles_.size(); ++i)
            for (size_t d = 0; d < read.bundles_[i].dependencies.size(); ++d)
                if (read.FindBundle(read.bundles_[i].dependencies[d]) < 0)
                    Fail(origin + ": bundles[" + std::to_string(i) + "].dependencies[" + std::to_string(d) +
                             "]",
                         "unknown bundle \"" + read.bundles_[i].dependencies[d] + "\"");

        // No bundle may need itself: walk the dependencies depth first.
        std::vector<int> state(read.bundles_.size(), 0); // 0 unseen, 1 on the path, 2 done
        std::vector<std::string> path;
        std::function<void(int)> visit = [&](int b) {
            if (state[b] == 2)
                return;
            path.push_back(read.bundles_[b].name);
            if (state[b] == 1) {
                std::string chain;
                for (size_t p = 0; p < path.size(); ++p)
                    chain += (p ? " -> " : "") + path[p];
                Fail(origin, "the bundles depend on each other in a cycle (" + chain + ")");
            }
            state[b] = 1;
            for (const std::string& dep : read.bundles_[b].dependencies)
                visit(read.FindBundle(dep));
            state[b] = 2;
            path.pop_back();
        };
        for (size_t i = 0; i < read.bundles_.size(); ++i)
            visit(static_cast<int>(i));

        const json& entries = Member(document, "entries", origin);
        if (!entries.is_array())
            Fail(origin + ": entries", "expected an array of entries");
        for (size_t i = 0; i < entries.size(); ++i) {
            const std::string place = origin + ": entries[" + std::to_string(i) + "]";
            const json& e = entries[i];
            if (!e.is_object())
                Fail(place, "expected an entry object");
            OnlyMembers(e, {"key", "bundle", "kind"}, place, "an entry");
            Entry entry;
            entry.key = Text(Member(e, "key", place), place + ".key", "a content key");
            if (entry.key.empty() || read.FindEntry(entry.key))
                Fail(place + ".key", "\"" + entry.key + "\" is empty or listed twice");
            entry.bundle = Text(Member(e, "bundle", place), place + ".bundle", "a bundle name");
            if (read.FindBundle(entry.bundle) < 0)
                Fail(place + ".bundle", "unknown bundle \"" + entry.bundle + "\"");
            const std::string kind = Text(Member(e, "kind", place), place + ".kind", "an entry kind");
            if (kind == "template")
                entry.kind = Kind::Template;
            else if (kind == "scene")
                entry.kind = Kind::Scene;
            else if (kind == "asset")
                entry.kind = Kind::Asset;
            else
                Fail(place + ".kind", "\"" + kind + "\" is not an entry kind (template, scene or asset)");
            read.AddEntry(std::move(entry));
        }

        if (auto labels = document.find("labels"); labels != document.end()) {
            if (!labels->is_object())
                Fail(origin + ": labels", "expected an object of label to entry keys");
            for (auto it = labels->begin(); it != labels->end(); ++it) {
                const std::string place = origin + ": labels." + it.key();
                if (!it->is_array())
                    Fail(place, "expected an array of entry keys");
                std::vector<std::string> keys;
                for (size_t k = 0; k < it->size(); ++k) {
                    std::string key = Text((*it)[k], place + "[" + std::to_string(k) + "]", "an entry key");
                    if (!read.FindEntry(key))
                        Fail(place + "[" + std::to_string(k) + "]", "unknown entry \"" + key + "\"");
                    keys.push_back(std::move(key));
                }
                read.labels_.emplace(it.key(), std::move(keys));
            }
        }
    } catch (const CatalogueError& e) {
        error = e.message;
        return false;
    }
    *this = std::move(read);
    return true;
}

std::string ContentCatalogue::ToJson() const {
    json bundles = json::array();
    for (const Bundle& b : bundles_)
        bundles.push_back({{"name", b.name},
                           {"file", b.file},
                           {"size", b.size},
                           {"sha256", b.sha256},
                           {"dependencies", b.dependencies}});
    json entries = json::array();
    for (const Entry& e : entries_)
        entries.push_back({{"key", e.key}, {"bundle", e.bundle}, {"kind", KindName(e.kind)}});
    json labels = json::object();
    for (const auto& [label, keys] : labels_)
        labels[label] = keys;
    // Members in a fixed, readable order: bundles, entries, labels.
    json document = json::object();
    document["bundles"] = std::move(bundles);
    document["entries"] = std::move(entries);
    document["labels"] = std::move(labels);
    return document.dump(2) + "\n";
}

int ContentCatalogue::FindBundle(std::string_view name) const {
    auto it = bundleIndex_.find(name);
    return it == bundleIndex_.end() ? -1 : it->second;
}

const ContentCatalogue::Entry* ContentCatalogue::FindEntry(std::string_view key) const {
    auto it = entryIndex_.find(key);
    return it == entryIndex_.end() ? nullptr : &entries_[it->second];
}

void ContentCatalogue::AddWithDependencies(int bundle, std::vector<int>& out, std::vector<bool>& seen) const {
    if (bundle < 0 || seen[static_cast<size_t>(bundle)])
        return;
    seen[static_cast<size_t>(bundle)] = true;
    for (const std::string& dep : bundles_[static_cast<size_t>(bundle)].dependencies)
        AddWithDependencies(FindBundle(dep), out, seen);
    out.push_back(bundle);
}

bool ContentCatalogue::BundlesFor(std::string_view keyOrLabel, std::vector<int>& bundles,
                                  std::string& error) const {
    bundles.clear();
    std::vector<bool> seen(bundles_.size(), false);
    if (const Entry* entry = FindEntry(keyOrLabel)) {
        AddWithDependencies(FindBundle(entry->bundle), bundles, seen);
        return true;
    }
    if (auto it = labels_.find(std::string(keyOrLabel)); it != labels_.end()) {
        for (const std::string& key : it->second)
            if (const Entry* entry = FindEntry(key))
                AddWithDependencies(FindBundle(entry->bundle), bundles, seen);
        return true;
    }
    error.assign(1, '"');
    error += keyOrLabel;
    error += "\" is neither an entry nor a label of the catalogue";
    return false;
}

} // namespace engine
