/*
 * Turns a content folder's bundle list into archives and a catalogue, in two phases.
 * ReadBundleList checks the whole list, loads each entry's text into a BundlePlan, derives
 * dependencies from the strings in those texts and refuses cycles; Pack creates the output folder
 * and writes only after that has returned. Plans stay in list order and are referred to by index
 * while the graph is worked out; their names are what reaches the catalogue. A failure travels as
 * a ContentError, which Pack turns into its false result and error text.
 */
#include "tools/content_packer/ContentPacker.h"

#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/content/ContentError.h"
#include "engine/content/JsonChecker.h"
#include "engine/content/Sha256.h"
#include "tools/content_packer/BuildFiles.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace tools {
namespace {

using engine::ContentBundleFile;
using engine::ContentError;
using engine::JsonChecker;
using engine::Sha256;

namespace fs = std::filesystem;
using json = nlohmann::json;

/// A failure that is not about a place in a JSON file (an output file that cannot be written).
[[noreturn]] void Fail(const std::string& message) {
    throw ContentError(message);
}

// One checked bundle, ready to write. `keys`, `texts` and `kinds` run in parallel: index e means
// the same entry in all three. Each label applies to every key of the bundle. The set keeps
// dependency names unique and sorted, so their order does not depend on which reference was met
// first.
struct BundlePlan {
    std::string name;
    std::string place; // "bundles[i]", the bundle's path in bundles.json
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    std::vector<ContentCatalogue::Kind> kinds;
    std::vector<std::string> labels;
    std::set<std::string> dependencies;
};

// The key is later joined to the content root, and fs::path's operator/ drops the left side when
// the right one is absolute, hence the refusal of a leading slash. "screens/start" passes;
// "a/../b", "a/" and an empty key do not.
bool IsContentKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.back() == '/')
        return false;
    for (const fs::path& part : fs::path(key))
        if (part == ".." || part == "." || part.empty())
            return false;
    // Iterating a path merges repeated separators, so "a//b" looks like "a", "b" above and has to
    // be found in the text. A backslash is an ordinary character in a POSIX path and needs the
    // same treatment.
    return key.find("//") == std::string::npos && key.find('\\') == std::string::npos;
}

/// Every string value in `j`, in document order; without recursion, so that no nesting depth of a
/// content file can exhaust the stack.
void CollectStrings(const json& j, std::vector<std::string>& out) {
    // Holds pointers into `j`, so nothing is copied but the strings themselves.
    std::vector<const json*> pending{&j};
    while (!pending.empty()) {
        const json* next = pending.back();
        pending.pop_back();
        if (next->is_string()) {
            out.push_back(next->get<std::string>());
        } else if (next->is_array() || next->is_object()) {
            // Iterating a json object yields its values, so member names are never collected. The
            // children just pushed are reversed because the stack is popped from the back: for
            // ["a", "b"] it holds b, a, and "a" comes out first.
            const size_t at = pending.size();
            for (const json& child : *next)
                pending.push_back(&child);
            std::reverse(pending.begin() + static_cast<std::ptrdiff_t>(at), pending.end());
        }
    }
}

// Turns the error text into an exception, so that the catch in Pack handles a failed write like a
// bad list.
void WriteAtomically(const fs::path& path, const std::string& bytes) {
    std::string error;
    if (!WriteFileAtomically(path, bytes, error))
        Fail(error);
}

// A build list that cannot be read gives an empty set, and then only the "scenes/" prefix makes an
// entry a scene. Elements that are not strings are passed over.
std::set<std::string> ReadBuildScenes(const fs::path& root) {
    std::set<std::string> scenes;
    std::string text;
    if (!ReadWholeFile(root / "build.json", text))
        return scenes;
    const json document = JsonChecker::Parse(text, (root / "build.json").string());
    // find returns end() on a value that is not an object, so calling it before the is_object test
    // does no harm.
    if (auto it = document.find("scenes"); document.is_object() && it != document.end() && it->is_array())
        for (const json& s : *it)
            if (s.is_string())
                scenes.insert(s.get<std::string>());
    return scenes;
}

/// The entry's kind from its file's first level.
ContentCatalogue::Kind KindOf(const json& parsed, const std::string& key, const std::set<std::string>& scenes,
                              const JsonChecker& check, const fs::path& file) {
    // Tested first, so a file with both members counts as an asset.
    if (parsed.is_object() && parsed.contains("asset"))
        return ContentCatalogue::Kind::Asset;
    // rfind with position 0 can match only at the start, which makes it a prefix test:
    // "scenes/harbour" is a scene, while "props/scenes/x" is a template unless the build list
    // names it.
    if (parsed.is_object() && parsed.contains("objects"))
        return key.rfind("scenes/", 0) == 0 || scenes.count(key) ? ContentCatalogue::Kind::Scene
                                                                 : ContentCatalogue::Kind::Template;
    check.Fail(file.string() + " is neither a data asset (\"asset\") nor an object tree (\"objects\")");
}

// Works in passes: read and check every bundle, compare labels with keys, derive dependencies,
// look for cycles. The later passes need the keys of all bundles, since a bundle may refer to an
// entry of one listed after it.
std::vector<BundlePlan> ReadBundleList(const fs::path& root, const std::string& listFile) {
    std::string text;
    if (!ReadWholeFile(listFile, text))
        Fail(listFile + ": cannot open the file");
    const json document = JsonChecker::Parse(text, listFile);
    JsonChecker check(listFile);
    if (!document.is_object())
        check.Fail("expected an object with \"bundles\"");
    check.OnlyMembers(document, {"bundles"}, "the bundle list");
    const json& bundles = check.Member(document, "bundles");
    check.Push("bundles");
    if (!bundles.is_array())
        check.Fail("expected an array of bundles");
    // Pop takes the path length to return to, so 0 empties the path.
    check.Pop(0);

    const std::set<std::string> buildScenes = ReadBuildScenes(root);
    std::vector<BundlePlan> plans;
    std::map<std::string, std::string> placeOfKey; // key -> "bundle \"b\" (bundles[i].entries[j])"
    for (size_t i = 0; i < bundles.size(); ++i) {
        const json& b = bundles[i];
        check.Push("bundles");
        check.PushIndex(i);
        // Length of the path at "bundles[i]". Popping back to it after each member keeps the next
        // message from naming a place inside the previous one.
        const size_t place = check.Path().size();
        BundlePlan plan;
        plan.place = check.Path();
        if (!b.is_object())
            check.Fail("expected a bundle object with \"name\" and \"entries\"");
        check.OnlyMembers(b, {"name", "entries", "labels"}, "a bundle");

        const json& name = check.Member(b, "name");
        check.Push("name");
        if (!name.is_string() || !ContentCatalogue::IsPlainName(name.get_ref<const std::string&>()))
            check.Expected("a plain name (letters, digits, . _ -)", name);
        plan.name = name.get<std::string>();
        // The name becomes the archive's file name in Pack, so two bundles of one name would
        // overwrite each other's file.
        for (const BundlePlan& other : plans)
            if (other.name == plan.name)
                check.Fail("\"" + plan.name + "\" is already the name of " + other.place);
        check.Pop(place);

        const json& entries = check.Member(b, "entries");
        check.Push("entries");
        if (!entries.is_array())
            check.Fail("expected an array of content keys");
        const size_t list = check.Path().size();
        for (size_t e = 0; e < entries.size(); ++e) {
            check.PushIndex(e);
            const json& k = entries[e];
            if (!k.is_string() || !IsContentKey(k.get_ref<const std::string&>()))
                check.Expected("a content key (a path below the content folder, without .json)", k);
            const std::string key = k.get<std::string>();
            // The map spans all bundles, so a key repeated within one bundle is caught as well.
            // The dependency pass relies on each key having one owner.
            if (auto seen = placeOfKey.find(key); seen != placeOfKey.end())
                check.Fail("\"" + key + "\" is already in " + seen->second);
            placeOfKey.emplace(key, "bundle \"" + plan.name + "\" (" + check.Path() + ")");
            const fs::path file = root / (key + ".json");
            std::string content;
            // With an error_code the test does not throw filesystem_error, which the catch in Pack
            // would not take.
            std::error_code ec;
            if (!fs::is_regular_file(file, ec) || !ReadWholeFile(file, content))
                check.Fail("\"" + key + "\" has no content file (" + file.string() + ")");
            // Parsed to prove the file is JSON and to find its kind; what goes into the plan is
            // the text as read, not a new dump of the tree.
            const json parsed = JsonChecker::Parse(content, file.string());
            plan.kinds.push_back(KindOf(parsed, key, buildScenes, check, file));
            plan.keys.push_back(key);
            plan.texts.push_back(std::move(content));
            check.Pop(list);
        }
        check.Pop(place);

        if (auto labels = b.find("labels"); labels != b.end()) {
            check.Push("labels");
            if (!labels->is_array())
                check.Fail("expected an array of label names");
            const size_t labelList = check.Path().size();
            for (size_t l = 0; l < labels->size(); ++l) {
                check.PushIndex(l);
                const json& label = (*labels)[l];
                if (!label.is_string() || label.get_ref<const std::string&>().empty())
                    check.Expected("a label name", label);
                plan.labels.push_back(label.get<std::string>());
                check.Pop(labelList);
            }
        }
        check.Pop(0);
        plans.push_back(std::move(plan));
    }

    // A label shares the names entries and labels are looked up by, so it may not be an entry key.
    for (const BundlePlan& plan : plans)
        for (size_t l = 0; l < plan.labels.size(); ++l)
            if (placeOfKey.count(plan.labels[l])) {
                // The path is rebuilt from the saved place, as the loop over the bundles has
                // ended. The first label of the second bundle is reported at
                // "bundles[1].labels[0]".
                check.Pop(0);
                check.Push(plan.place + ".labels");
                check.PushIndex(l);
                check.Fail("\"" + plan.labels[l] + "\" is an entry key; a label needs a name of its own");
            }

    // Dependencies, from the string values of every entry's file.
    std::map<std::string, size_t> bundleOfKey;
    for (size_t p = 0; p < plans.size(); ++p)
        for (const std::string& key : plans[p].keys)
            bundleOfKey.emplace(key, p);
    std::vector<std::vector<size_t>> dependsOn(plans.size());
    for (size_t p = 0; p < plans.size(); ++p) {
        // Bundle indices; the set folds many references to one bundle into a single dependency.
        std::set<size_t> found;
        for (size_t e = 0; e < plans[p].keys.size(); ++e) {
            const json parsed = json::parse(plans[p].texts[e]);
            std::vector<std::string> strings;
            if (plans[p].kinds[e] == ContentCatalogue::Kind::Asset) {
                // For an asset only the strings under "fields" count, so the value of its own
                // "asset" member cannot create a dependency. Without "fields" the entry refers to
                // nothing.
                if (auto fields = parsed.find("fields"); fields != parsed.end())
                    CollectStrings(*fields, strings);
            } else {
                CollectStrings(parsed, strings);
            }
            // A string that is no entry key is plain text, and a key of the same bundle is no
            // dependency; both are passed over.
            for (const std::string& s : strings)
                if (auto it = bundleOfKey.find(s); it != bundleOfKey.end() && it->second != p)
                    found.insert(it->second);
        }
        for (size_t d : found)
            plans[p].dependencies.insert(plans[d].name);
        dependsOn[p].assign(found.begin(), found.end());
        // Visiting dependencies by name makes the walk below, and so the cycle it reports,
        // independent of their positions in the list.
        std::sort(dependsOn[p].begin(), dependsOn[p].end(),
                  [&](size_t x, size_t y) { return plans[x].name < plans[y].name; });
    }

    // A cycle of bundles, found depth first without recursion (a chain of any length is walked on the
    // heap): the first bundle met again while on the path closes it.
    std::vector<int> state(plans.size(), 0); // 0 unseen, 1 on the path, 2 done
    for (size_t start = 0; start < plans.size(); ++start) {
        if (state[start] != 0)
            continue;
        std::vector<std::pair<size_t, size_t>> path{{start, 0}}; // bundle, next dependency to visit
        state[start] = 1;
        while (!path.empty()) {
            // These are references into the vector's last element. They must not be used after
            // emplace_back below, which may move the elements.
            auto& [b, next] = path.back();
            if (next == dependsOn[b].size()) {
                state[b] = 2;
                path.pop_back();
                continue;
            }
            // Advances the counter stored in the path before going deeper, so the walk resumes at
            // the next dependency when it comes back to this bundle.
            const size_t d = dependsOn[b][next++];
            if (state[d] == 2)
                continue;
            // The dependency is already on the path, so the cycle is the path from it to the end.
            // With a path of A, B, C and C depending on B, the chain reads "B -> C -> B"; A leads
            // to the cycle but is not part of it.
            if (state[d] == 1) {
                std::string chain;
                auto from =
                    std::find_if(path.begin(), path.end(), [&](const auto& p) { return p.first == d; });
                for (auto it = from; it != path.end(); ++it)
                    chain += plans[it->first].name + " -> ";
                check.Pop(0);
                check.Push(plans[d].place);
                check.Fail("bundle \"" + plans[d].name +
                           "\" depends on itself through its entries' references (" + chain + plans[d].name +
                           "); move the entries that refer to each other into one bundle");
            }
            state[d] = 1;
            path.emplace_back(d, 0);
        }
    }
    return plans;
}

} // namespace

bool ContentPacker::Pack(const std::string& contentFolder, const std::string& outputFolder,
                         std::string& error, ContentCatalogue* catalogue) {
    try {
        const fs::path root(contentFolder);
        const std::string listFile = (root / "bundles.json").string();
        // Reads and checks everything before the output folder is touched.
        const std::vector<BundlePlan> plans = ReadBundleList(root, listFile);

        std::error_code ec;
        // The result is judged by is_directory below, so an existing folder passes and a failed
        // creation is reported there.
        fs::create_directories(outputFolder, ec);
        if (!fs::is_directory(outputFolder, ec))
            Fail(outputFolder + ": cannot create the output folder");
        const fs::path out(outputFolder);

        ContentCatalogue written;
        std::set<std::string> files;
        for (const BundlePlan& plan : plans) {
            std::vector<ContentBundleFile::Entry> entries;
            for (size_t e = 0; e < plan.keys.size(); ++e)
                entries.push_back({plan.keys[e], plan.texts[e]});
            const std::string bytes = ContentBundleFile::Encode(entries);
            ContentCatalogue::Bundle bundle;
            bundle.name = plan.name;
            bundle.file = plan.name + ".bundle";
            bundle.size = static_cast<int64_t>(bytes.size());
            bundle.sha256 = Sha256::Hex(bytes);
            bundle.dependencies.assign(plan.dependencies.begin(), plan.dependencies.end());
            WriteAtomically(out / bundle.file, bytes);
            files.insert(bundle.file);
            written.AddBundle(std::move(bundle));
        }
        // A second loop, so that all bundles are in the catalogue before an entry names one, and a
        // bundle's entries are in it before a label lists them.
        for (const BundlePlan& plan : plans) {
            for (size_t e = 0; e < plan.keys.size(); ++e)
                written.AddEntry({plan.keys[e], plan.name, plan.kinds[e]});
            for (const std::string& label : plan.labels)
                for (const std::string& key : plan.keys)
                    written.AddToLabel(label, key);
        }
        // Written after the archives it names, and before old archives are removed, which the
        // previous catalogue may still name.
        WriteAtomically(out / "catalogue.json", written.ToJson());

        // Only ".bundle" files outside this run's set are removed. Failing to open the folder for
        // listing or to remove a file does not make the pack fail.
        for (const fs::directory_entry& file : fs::directory_iterator(out, ec))
            if (file.path().extension() == ".bundle" && !files.count(file.path().filename().string()))
                fs::remove(file.path(), ec);
        // Handed over last, so the caller's catalogue is left as it was when an earlier step
        // throws.
        if (catalogue)
            *catalogue = std::move(written);
        return true;
    } catch (const ContentError& e) {
        error = e.what();
        return false;
    }
}

} // namespace tools
