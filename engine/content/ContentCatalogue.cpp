/*
 * Turns the catalogue's JSON text into bundles, entries and labels, writes them back as JSON, and
 * works out which bundles a key or label needs. Parse fills a fresh catalogue through AddBundle
 * and AddEntry, checking each name against what was read before it, and replaces the current one
 * only when everything has passed. Bundles are referred to by their index in bundles_, entries and
 * labels by strings, with index maps kept in step by the Add methods. FindCycle refuses circular
 * dependencies during Parse, which is what lets BundlesFor promise an order with dependencies
 * first.
 */
#include "engine/content/ContentCatalogue.h"

#include "engine/content/ContentError.h"
#include "engine/content/JsonChecker.h"
#include "engine/content/Sha256.h"

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

namespace engine {
namespace {

using json = nlohmann::json;

} // namespace

// These spellings are the ones Parse compares against, and ToJson writes them, so a change here
// needs the same change there or written catalogues no longer read back.
const char* ContentCatalogue::KindName(Kind kind) {
    switch (kind) {
    case Kind::Template:
        return "template";
    case Kind::Scene:
        return "scene";
    case Kind::Asset:
        return "asset";
    }
    // Reached only by a value outside the enumerators, since the switch returns for each named
    // kind.
    return "template";
}

// A name that passes is a single path component: no separators, no spaces, no bytes outside ASCII.
// The leading dot is refused, which rules out "." and "..", while "a.b" passes. The length limit
// is inclusive, so 200 characters pass and 201 do not.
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
    // Must come before the push_back: size() is still the position the bundle is about to take,
    // and the name is still there to copy before the move empties it. The first bundle gets index
    // 0.
    bundleIndex_.emplace(bundle.name, static_cast<int>(bundles_.size()));
    bundles_.push_back(std::move(bundle));
}

void ContentCatalogue::AddEntry(Entry entry) {
    entryIndex_.emplace(entry.key, entries_.size());
    entries_.push_back(std::move(entry));
}

// Creates the label on first use and keeps keys in the order they are added. The key is not
// checked here; BundlesFor skips one that has no entry.
void ContentCatalogue::AddToLabel(const std::string& label, const std::string& key) {
    labels_[label].push_back(key);
}

// Reads in dependency order: bundles, then entries that name bundles, then labels that name
// entries. Each check reports through check.Fail, and the code after it relies on Fail not
// returning. On failure, `error` holds the message and the catalogue keeps its previous content.
bool ContentCatalogue::Parse(std::string_view text, const std::string& origin, std::string& error) {
    // Everything is read into this local object, so a document refused halfway never leaves a
    // mixture of old and new data.
    ContentCatalogue read;
    try {
        const json document = JsonChecker::Parse(text, origin);
        JsonChecker check(origin);
        if (!document.is_object())
            check.Fail("expected an object with \"bundles\", \"entries\" and \"labels\"");
        check.OnlyMembers(document, {"bundles", "entries", "labels"}, "the catalogue");

        const json& bundles = check.Member(document, "bundles");
        check.Push("bundles");
        if (!bundles.is_array())
            check.Fail("expected an array of bundles");
        // Empties the path again, because each turn of the loop below builds its own from the
        // start.
        check.Pop(0);
        std::set<std::string> files;
        int64_t total = 0;
        for (size_t i = 0; i < bundles.size(); ++i) {
            check.Push("bundles");
            check.PushIndex(i);
            // Remembers the path's size at this bundle, so that Pop(place) after each member drops
            // just the member's name and the next failure is reported against the right one.
            const size_t place = check.Path().size();
            const json& b = bundles[i];
            if (!b.is_object())
                check.Fail("expected a bundle object");
            check.OnlyMembers(b, {"name", "file", "size", "sha256", "dependencies"}, "a bundle");
            Bundle bundle;
            const json& name = check.Member(b, "name");
            check.Push("name");
            bundle.name = check.Text(name, "a bundle name");
            if (!IsPlainName(bundle.name))
                check.Fail("\"" + bundle.name + "\" is not a plain name (letters, digits, . _ -)");
            // The bundle is added only at the end of its turn, so this finds earlier bundles and
            // never the one being read.
            if (read.FindBundle(bundle.name) >= 0)
                check.Fail("a second bundle named \"" + bundle.name + "\"");
            check.Pop(place);
            const json& file = check.Member(b, "file");
            check.Push("file");
            bundle.file = check.Text(file, "a file name");
            if (!IsPlainName(bundle.file))
                check.Fail("\"" + bundle.file + "\" is not a plain file name (letters, digits, . _ -)");
            // "catalogue.json" is taken by the catalogue itself, which lies at the same content
            // address as the bundle files. The insert both tests and records the name, so two
            // bundles cannot share a file.
            if (bundle.file == "catalogue.json" || !files.insert(bundle.file).second)
                check.Fail("the file name \"" + bundle.file + "\" is already taken");
            check.Pop(place);
            const json& size = check.Member(b, "size");
            check.Push("size");
            // Negative numbers have to be refused before the unsigned read below, where -1 would
            // turn into 18446744073709551615. A number with a fraction is not an integer here, so
            // 12.5 is refused too.
            if (!size.is_number_integer() || (!size.is_number_unsigned() && size.get<int64_t>() < 0))
                check.Fail("expected a size in bytes");
            // Compared as unsigned, because a value above the int64_t range could become negative
            // when read as signed and slip under the limit. Past this check the signed read is
            // exact.
            if (size.get<uint64_t>() > static_cast<uint64_t>(kMaxBundleBytes))
                check.Fail(std::to_string(size.get<uint64_t>()) +
                           " bytes cannot be the size of a bundle (at most " +
                           std::to_string(kMaxBundleBytes) + ")");
            bundle.size = size.get<int64_t>();
            // Each size is at most kMaxBundleBytes, so this sum cannot overflow before it is refused.
            total += bundle.size;
            if (total > kMaxTotalBytes)
                check.Fail("the bundles listed so far come to " + std::to_string(total) +
                           " bytes, more than a catalogue can hold (" + std::to_string(kMaxTotalBytes) + ")");
            check.Pop(place);
            const json& sha = check.Member(b, "sha256");
            check.Push("sha256");
            bundle.sha256 = check.Text(sha, "a SHA-256 in hex");
            if (!Sha256::IsHex(bundle.sha256))
                check.Fail("expected 64 lowercase hex digits");
            check.Pop(place);
            // A bundle without this member has no dependencies. The names are only collected here,
            // since a bundle may depend on one listed further down.
            if (auto deps = b.find("dependencies"); deps != b.end()) {
                check.Push("dependencies");
                if (!deps->is_array())
                    check.Fail("expected an array of bundle names");
                const size_t list = check.Path().size();
                for (size_t d = 0; d < deps->size(); ++d) {
                    check.PushIndex(d);
                    bundle.dependencies.push_back(check.Text((*deps)[d], "a bundle name"));
                    check.Pop(list);
                }
            }
            check.Pop(0);
            read.AddBundle(std::move(bundle));
        }
        // A second pass, once all bundles are known. It rebuilds the path from the indices, so the
        // failure still points at the exact element, such as the second dependency of the third
        // bundle for i = 2, d = 1.
        for (size_t i = 0; i < read.bundles_.size(); ++i)
            for (size_t d = 0; d < read.bundles_[i].dependencies.size(); ++d)
                if (read.FindBundle(read.bundles_[i].dependencies[d]) < 0) {
                    check.Push("bundles");
                    check.PushIndex(i);
                    check.Push("dependencies");
                    check.PushIndex(d);
                    check.Fail("unknown bundle \"" + read.bundles_[i].dependencies[d] + "\"");
                }
        std::vector<int> cycle;
        // Runs after the names are known to exist. Bundles in a cycle have no order that puts
        // dependencies first, so the whole catalogue is refused.
        if (read.FindCycle(cycle)) {
            std::string chain;
            for (size_t p = 0; p < cycle.size(); ++p)
                chain += (p ? " -> " : "") + read.bundles_[cycle[p]].name;
            check.Fail("the bundles depend on each other in a cycle (" + chain + ")");
        }

        const json& entries = check.Member(document, "entries");
        check.Push("entries");
        if (!entries.is_array())
            check.Fail("expected an array of entries");
        check.Pop(0);
        for (size_t i = 0; i < entries.size(); ++i) {
            check.Push("entries");
            check.PushIndex(i);
            const size_t place = check.Path().size();
            const json& e = entries[i];
            if (!e.is_object())
                check.Fail("expected an entry object");
            check.OnlyMembers(e, {"key", "bundle", "kind"}, "an entry");
            Entry entry;
            const json& key = check.Member(e, "key");
            check.Push("key");
            entry.key = check.Text(key, "a content key");
            // Unlike bundle and file names, a key need not be a plain name; it only has to be
            // non-empty and unique.
            if (entry.key.empty() || read.FindEntry(entry.key))
                check.Fail("\"" + entry.key + "\" is empty or listed twice");
            check.Pop(place);
            const json& bundle = check.Member(e, "bundle");
            check.Push("bundle");
            entry.bundle = check.Text(bundle, "a bundle name");
            if (read.FindBundle(entry.bundle) < 0)
                check.Fail("unknown bundle \"" + entry.bundle + "\"");
            check.Pop(place);
            const json& kindValue = check.Member(e, "kind");
            check.Push("kind");
            const std::string& kind = check.Text(kindValue, "an entry kind");
            if (kind == "template")
                entry.kind = Kind::Template;
            else if (kind == "scene")
                entry.kind = Kind::Scene;
            else if (kind == "asset")
                entry.kind = Kind::Asset;
            else
                check.Fail("\"" + kind + "\" is not an entry kind (template, scene or asset)");
            check.Pop(0);
            read.AddEntry(std::move(entry));
        }

        // Labels may be left out. They are read last because each key in them must name an entry
        // already added.
        if (auto labels = document.find("labels"); labels != document.end()) {
            check.Push("labels");
            const size_t labelsPlace = check.Path().size();
            if (!labels->is_object())
                check.Fail("expected an object of label to entry keys");
            for (auto it = labels->begin(); it != labels->end(); ++it) {
                check.Push(it.key());
                const size_t place = check.Path().size();
                if (!it->is_array())
                    check.Fail("expected an array of entry keys");
                std::vector<std::string> keys;
                for (size_t k = 0; k < it->size(); ++k) {
                    check.PushIndex(k);
                    std::string key = check.Text((*it)[k], "an entry key");
                    if (!read.FindEntry(key))
                        check.Fail("unknown entry \"" + key + "\"");
                    // A key repeated within a label is kept as it stands; BundlesFor still
                    // collects its bundles once.
                    keys.push_back(std::move(key));
                    check.Pop(place);
                }
                read.labels_.emplace(it.key(), std::move(keys));
                check.Pop(labelsPlace);
            }
        }
    } catch (const ContentError& e) {
        // Only ContentError becomes a false return; an exception of another type passes on to the
        // caller.
        error = e.what();
        return false;
    }
    *this = std::move(read);
    return true;
}

std::string ContentCatalogue::ToJson() const {
    // Made an array explicitly so that a catalogue without bundles writes [] rather than null,
    // which Parse would refuse. The entries and labels below are given their types for the same
    // reason.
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
    // nlohmann::json sorts an object's members by name, so this order comes from the names and not
    // from the order of the assignments. Members within each bundle and entry are sorted likewise.
    document["bundles"] = std::move(bundles);
    document["entries"] = std::move(entries);
    document["labels"] = std::move(labels);
    return document.dump(2) + "\n";
}

// Returns the index into bundles_, or -1 when the name is unknown; callers must test for that
// before indexing.
int ContentCatalogue::FindBundle(std::string_view name) const {
    auto it = bundleIndex_.find(name);
    return it == bundleIndex_.end() ? -1 : it->second;
}

// The pointer leads into entries_, so it should not be kept across an AddEntry or a successful
// Parse.
const ContentCatalogue::Entry* ContentCatalogue::FindEntry(std::string_view key) const {
    auto it = entryIndex_.find(key);
    return it == entryIndex_.end() ? nullptr : &entries_[it->second];
}

// Appends `bundle` and what it needs to `out`, each after its dependencies. `seen` must have one
// element per bundle and is shared between calls, so bundles already collected are not added
// again. With A needing B and C, and B needing C, the result is C, B, A.
void ContentCatalogue::AddWithDependencies(int bundle, std::vector<int>& out, std::vector<bool>& seen) const {
    // Depth first with a stack of its own: a chain of dependencies may be as long as the catalogue.
    if (bundle < 0 || seen[static_cast<size_t>(bundle)])
        return;
    std::vector<std::pair<int, size_t>> stack; // a bundle, and the next of its dependencies to visit
    seen[static_cast<size_t>(bundle)] = true;
    stack.emplace_back(bundle, 0);
    while (!stack.empty()) {
        auto& [b, next] = stack.back();
        const std::vector<std::string>& deps = bundles_[static_cast<size_t>(b)].dependencies;
        if (next < deps.size()) {
            // Advances `next` before anything is pushed: emplace_back may move the stack's
            // elements, after which `b` and `next` are no longer valid. The `continue` fetches
            // them anew.
            const int dep = FindBundle(deps[next++]);
            if (dep >= 0 && !seen[static_cast<size_t>(dep)]) {
                seen[static_cast<size_t>(dep)] = true;
                stack.emplace_back(dep, 0);
            }
            continue;
        }
        // Reached once all dependencies have been visited, which is what puts them ahead of this
        // bundle.
        out.push_back(b);
        stack.pop_back();
    }
}

bool ContentCatalogue::FindCycle(std::vector<int>& cycle) const {
    // Depth first with a stack of its own; the stack is the path, so a dependency on the path closes a
    // cycle: the path from it, and it again.
    std::vector<int> state(bundles_.size(), 0); // 0 unseen, 1 on the path, 2 done
    std::vector<std::pair<int, size_t>> stack;
    // Each bundle is tried as a starting point, since a cycle need not be reachable from the first
    // one. Bundles finished under an earlier root are skipped, so each is walked once.
    for (size_t root = 0; root < bundles_.size(); ++root) {
        if (state[root] != 0)
            continue;
        state[root] = 1;
        stack.emplace_back(static_cast<int>(root), 0);
        while (!stack.empty()) {
            auto& [b, next] = stack.back();
            const std::vector<std::string>& deps = bundles_[static_cast<size_t>(b)].dependencies;
            if (next >= deps.size()) {
                state[static_cast<size_t>(b)] = 2;
                stack.pop_back();
                continue;
            }
            const int dep = FindBundle(deps[next++]);
            // A finished bundle was explored without meeting a cycle, so reaching it again by
            // another route is harmless: two bundles may share a dependency.
            if (dep < 0 || state[static_cast<size_t>(dep)] == 2)
                continue;
            if (state[static_cast<size_t>(dep)] == 1) {
                cycle.clear();
                for (const auto& [onPath, ignored] : stack)
                    cycle.push_back(onPath);
                cycle.push_back(dep);
                return true;
            }
            state[static_cast<size_t>(dep)] = 1;
            stack.emplace_back(dep, 0);
        }
    }
    return false;
}

// An entry key wins over a label of the same name. `bundles` is cleared first, so it is empty on
// failure; it is also empty, with true returned, for a label that lists no keys.
bool ContentCatalogue::BundlesFor(std::string_view keyOrLabel, std::vector<int>& bundles,
                                  std::string& error) const {
    bundles.clear();
    std::vector<bool> seen(bundles_.size(), false);
    if (const Entry* entry = FindEntry(keyOrLabel)) {
        AddWithDependencies(FindBundle(entry->bundle), bundles, seen);
        return true;
    }
    if (auto it = labels_.find(std::string(keyOrLabel)); it != labels_.end()) {
        // All keys share one `seen`, so a bundle needed by several entries of the label appears
        // once, at the place where it was first needed.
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
