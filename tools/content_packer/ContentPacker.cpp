#include "tools/content_packer/ContentPacker.h"

#include "engine/content/ContentBundleFile.h"
#include "engine/content/ContentCatalogue.h"
#include "engine/content/Sha256.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace tools {
namespace {

using engine::ContentBundleFile;
using engine::Sha256;

namespace fs = std::filesystem;
using json = nlohmann::json;

struct PackError {
    std::string message;
};

[[noreturn]] void Fail(const std::string& message) {
    throw PackError{message};
}

struct BundlePlan {
    std::string name;
    std::string place; // "<bundles.json>: bundles[i]"
    std::vector<std::string> keys;
    std::vector<std::string> texts;
    std::vector<ContentCatalogue::Kind> kinds;
    std::vector<std::string> labels;
    std::set<std::string> dependencies;
};

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    return true;
}

json ParseJson(const std::string& text, const std::string& file) {
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        Fail(file + ": not valid JSON (" + e.what() + ")");
    }
}

bool IsContentKey(const std::string& key) {
    if (key.empty() || key.front() == '/' || key.back() == '/')
        return false;
    for (const fs::path& part : fs::path(key))
        if (part == ".." || part == "." || part.empty())
            return false;
    return key.find("//") == std::string::npos && key.find('\\') == std::string::npos;
}

void CollectStrings(const json& j, std::vector<std::string>& out) {
    if (j.is_string()) {
        out.push_back(j.get<std::string>());
    } else if (j.is_array() || j.is_object()) {
        for (const json& child : j)
            CollectStrings(child, out);
    }
}

void WriteAtomically(const fs::path& path, const std::string& bytes) {
    const fs::path temporary = path.string() + "." + std::to_string(::getpid()) + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            Fail(path.string() + ": cannot write the file");
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        fs::remove(temporary, ec);
        Fail(path.string() + ": cannot move the file into place");
    }
}

std::set<std::string> ReadBuildScenes(const fs::path& root) {
    std::set<std::string> scenes;
    std::string text;
    if (!ReadText(root / "build.json", text))
        return scenes;
    const json document = ParseJson(text, (root / "build.json").string());
    if (auto it = document.find("scenes"); document.is_object() && it != document.end() && it->is_array())
        for (const json& s : *it)
            if (s.is_string())
                scenes.insert(s.get<std::string>());
    return scenes;
}

std::vector<BundlePlan> ReadBundleList(const fs::path& root, const std::string& listFile) {
    std::string text;
    if (!ReadText(listFile, text))
        Fail(listFile + ": cannot open the file");
    const json document = ParseJson(text, listFile);
    if (!document.is_object())
        Fail(listFile + ": expected an object with \"bundles\"");
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "bundles")
            Fail(listFile + ": " + it.key() + ": unknown member of the bundle list (it has bundles)");
    auto bundles = document.find("bundles");
    if (bundles == document.end())
        Fail(listFile + ": missing member \"bundles\"");
    if (!bundles->is_array())
        Fail(listFile + ": bundles: expected an array of bundles");

    const std::set<std::string> buildScenes = ReadBuildScenes(root);
    std::vector<BundlePlan> plans;
    std::map<std::string, std::string> placeOfKey; // key -> "bundle \"b\" (bundles[i].entries[j])"
    for (size_t i = 0; i < bundles->size(); ++i) {
        const json& b = (*bundles)[i];
        BundlePlan plan;
        plan.place = listFile + ": bundles[" + std::to_string(i) + "]";
        if (!b.is_object())
            Fail(plan.place + ": expected a bundle object with \"name\" and \"entries\"");
        for (auto it = b.begin(); it != b.end(); ++it)
            if (it.key() != "name" && it.key() != "entries" && it.key() != "labels")
                Fail(plan.place + ": " + it.key() +
                     ": unknown member of a bundle (it has name, entries, labels)");
        auto name = b.find("name");
        if (name == b.end())
            Fail(plan.place + ": missing member \"name\"");
        if (!name->is_string() || !ContentCatalogue::IsPlainName(name->get<std::string>()))
            Fail(plan.place + ".name: expected a plain name (letters, digits, . _ -), got " + name->dump());
        plan.name = name->get<std::string>();
        for (const BundlePlan& other : plans)
            if (other.name == plan.name)
                Fail(plan.place + ".name: \"" + plan.name + "\" is already the name of " +
                     other.place.substr(listFile.size() + 2));
        auto entries = b.find("entries");
        if (entries == b.end())
            Fail(plan.place + ": missing member \"entries\"");
        if (!entries->is_array())
            Fail(plan.place + ".entries: expected an array of content keys");
        for (size_t e = 0; e < entries->size(); ++e) {
            const std::string place = plan.place + ".entries[" + std::to_string(e) + "]";
            const json& k = (*entries)[e];
            if (!k.is_string() || !IsContentKey(k.get<std::string>()))
                Fail(place +
                     ": expected a content key (a path below the content folder, without .json), got " +
                     k.dump());
            const std::string key = k.get<std::string>();
            const std::string here =
                "bundle \"" + plan.name + "\" (" + place.substr(listFile.size() + 2) + ")";
            if (auto seen = placeOfKey.find(key); seen != placeOfKey.end())
                Fail(place + ": \"" + key + "\" is already in " + seen->second);
            placeOfKey.emplace(key, here);
            const fs::path file = root / (key + ".json");
            std::string content;
            std::error_code ec;
            if (!fs::is_regular_file(file, ec) || !ReadText(file, content))
                Fail(place + ": \"" + key + "\" has no content file (" + file.string() + ")");
            const json parsed = ParseJson(content, file.string());
            ContentCatalogue::Kind kind;
            if (parsed.is_object() && parsed.contains("asset"))
                kind = ContentCatalogue::Kind::Asset;
            else if (parsed.is_object() && parsed.contains("objects"))
                kind = key.rfind("scenes/", 0) == 0 || buildScenes.count(key)
                           ? ContentCatalogue::Kind::Scene
                           : ContentCatalogue::Kind::Template;
            else
                Fail(place + ": " + file.string() +
                     " is neither a data asset (\"asset\") nor an object tree (\"objects\")");
            plan.keys.push_back(key);
            plan.texts.push_back(std::move(content));
            plan.kinds.push_back(kind);
        }
        if (auto labels = b.find("labels"); labels != b.end()) {
            if (!labels->is_array())
                Fail(plan.place + ".labels: expected an array of label names");
            for (size_t l = 0; l < labels->size(); ++l) {
                const json& label = (*labels)[l];
                if (!label.is_string() || label.get<std::string>().empty())
                    Fail(plan.place + ".labels[" + std::to_string(l) + "]: expected a label name, got " +
                         label.dump());
                plan.labels.push_back(label.get<std::string>());
            }
        }
        plans.push_back(std::move(plan));
    }

    // A label shares the names entries and labels are looked up by, so it may not be an entry key.
    for (const BundlePlan& plan : plans)
        for (size_t l = 0; l < plan.labels.size(); ++l)
            if (placeOfKey.count(plan.labels[l]))
                Fail(plan.place + ".labels[" + std::to_string(l) + "]: \"" + plan.labels[l] +
                     "\" is an entry key; a label needs a name of its own");

    // Dependencies, from the string values of every entry's file.
    std::map<std::string, size_t> bundleOfKey;
    for (size_t p = 0; p < plans.size(); ++p)
        for (const std::string& key : plans[p].keys)
            bundleOfKey.emplace(key, p);
    for (size_t p = 0; p < plans.size(); ++p) {
        for (size_t e = 0; e < plans[p].keys.size(); ++e) {
            const json parsed = json::parse(plans[p].texts[e]);
            std::vector<std::string> strings;
            if (plans[p].kinds[e] == ContentCatalogue::Kind::Asset) {
                if (auto fields = parsed.find("fields"); fields != parsed.end())
                    CollectStrings(*fields, strings);
            } else {
                CollectStrings(parsed, strings);
            }
            for (const std::string& s : strings)
                if (auto it = bundleOfKey.find(s); it != bundleOfKey.end() && it->second != p)
                    plans[p].dependencies.insert(plans[it->second].name);
        }
    }

    std::vector<int> state(plans.size(), 0); // 0 unseen, 1 on the path, 2 done
    std::vector<size_t> path;
    std::function<void(size_t)> visit = [&](size_t b) {
        if (state[b] == 2)
            return;
        if (state[b] == 1) {
            std::string chain;
            auto from = std::find(path.begin(), path.end(), b);
            for (auto it = from; it != path.end(); ++it)
                chain += plans[*it].name + " -> ";
            Fail(plans[b].place + ": bundle \"" + plans[b].name +
                 "\" depends on itself through its entries' references (" + chain + plans[b].name +
                 "); move the entries that refer to each other into one bundle");
        }
        state[b] = 1;
        path.push_back(b);
        for (const std::string& dep : plans[b].dependencies)
            for (size_t d = 0; d < plans.size(); ++d)
                if (plans[d].name == dep)
                    visit(d);
        path.pop_back();
        state[b] = 2;
    };
    for (size_t p = 0; p < plans.size(); ++p)
        visit(p);
    return plans;
}

} // namespace

bool ContentPacker::Pack(const std::string& contentFolder, const std::string& outputFolder,
                         std::string& error, ContentCatalogue* catalogue) {
    try {
        const fs::path root(contentFolder);
        const std::string listFile = (root / "bundles.json").string();
        const std::vector<BundlePlan> plans = ReadBundleList(root, listFile);

        std::error_code ec;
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
        for (const BundlePlan& plan : plans) {
            for (size_t e = 0; e < plan.keys.size(); ++e)
                written.AddEntry({plan.keys[e], plan.name, plan.kinds[e]});
            for (const std::string& label : plan.labels)
                for (const std::string& key : plan.keys)
                    written.AddToLabel(label, key);
        }
        WriteAtomically(out / "catalogue.json", written.ToJson());

        for (const fs::directory_entry& file : fs::directory_iterator(out, ec))
            if (file.path().extension() == ".bundle" && !files.count(file.path().filename().string()))
                fs::remove(file.path(), ec);
        if (catalogue)
            *catalogue = std::move(written);
        return true;
    } catch (const PackError& e) {
        error = e.message;
        return false;
    }
}

} // namespace tools
