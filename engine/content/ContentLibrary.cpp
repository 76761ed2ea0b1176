/*
 * Turns content keys into text, that text into JSON through ContentCompiler::Parse, and the JSON
 * into data assets, object trees, layer names and the build list. A read asks the added sources
 * first and falls back to a file under the root. Assets and trees are cached by key; a failed load
 * is not, so a later call tries again. A load can start further asset loads, so depth_, loading_
 * and added_ hold the state shared by the nested levels. Inside a method errors travel as
 * ContentError, and leave it as a string or a log line.
 */
#include "engine/content/ContentLibrary.h"

#include "engine/content/ContentCompiler.h"
#include "engine/content/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

// One level of loading, counted in depth_. Only the level that raised the count from 0 acts at its
// end: without Commit it erases the assets listed in added_, and in both cases it empties that
// list. Example: a scene names asset A, which names asset B; both load, then the scene fails its
// own check, so A and B go again although their own scopes were committed.
class ContentLibrary::LoadScope {
public:
    explicit LoadScope(ContentLibrary& library) : library_(library), outermost_(library.depth_++ == 0) {}
    ~LoadScope() {
        --library_.depth_;
        // An inner level leaves added_ alone, because the load around it may still fail and then
        // needs these keys to undo them.
        if (!outermost_)
            return;
        if (!committed_)
            for (const std::string& key : library_.added_)
                library_.assets_.erase(key);
        library_.added_.clear();
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

    /// The load succeeded: what it added stays.
    void Commit() { committed_ = true; }

private:
    ContentLibrary& library_;
    bool outermost_;
    // False until Commit, so an early return or an exception undoes the load without further code.
    bool committed_ = false;
};

ContentLibrary::ContentLibrary(const TypeRegistry& registry) : registry_(registry) {}
ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::AddSource(ContentSource* source) {
    // Null and sources already listed are ignored. The order of adding is the order in which
    // SourceOf asks.
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end())
        sources_.push_back(source);
}

void ContentLibrary::RemoveSource(ContentSource* source) {
    std::erase(sources_, source);
}

ContentSource* ContentLibrary::SourceOf(std::string_view key) const {
    // When several sources hold the key, the one added first answers.
    for (ContentSource* source : sources_)
        if (source->Holds(key))
            return source;
    return nullptr;
}

void ContentLibrary::ForgetTree(const std::string& key) {
    trees_.erase(key);
}

std::string ContentLibrary::FileOf(std::string_view key) const {
    if (ContentSource* source = SourceOf(key))
        return source->FileOf(key);
    // Root "content" and key "data/Hero" give "content/data/Hero.json". With an empty root no
    // slash is put in front, so the path stays relative instead of starting at the file system's
    // root.
    std::string file = root_;
    if (!file.empty())
        file += '/';
    file += key;
    file += ".json";
    return file;
}

bool ContentLibrary::Exists(std::string_view key) const {
    // Without this test an empty key would be looked up as a file called ".json".
    if (key.empty())
        return false;
    if (SourceOf(key))
        return true;
    // With an error_code, a path that cannot be queried counts as not existing instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(FileOf(key), ignored);
}

std::string ContentLibrary::StemOf(std::string_view key) {
    const size_t slash = key.rfind('/');
    // A key without a slash is its own stem; one that ends in a slash gives an empty stem.
    return std::string(slash == std::string_view::npos ? key : key.substr(slash + 1));
}

bool ContentLibrary::ReadFile(std::string_view key, std::string& text, std::string& error) const {
    if (ContentSource* source = SourceOf(key))
        return source->Read(key, text, error);
    const std::string file = FileOf(key);
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file + ": cannot open the file";
        return false;
    }
    // An empty file gives empty text and still returns true; judging the text is left to the
    // parser.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = std::move(buffer).str();
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Opening

bool ContentLibrary::Open(const std::string& rootFolder) {
    // Destroys the cached trees and assets, so pointers to them handed out earlier become invalid.
    // This comes before the folder is checked: a failed Open leaves nothing loaded rather than the
    // content of the previous folder.
    trees_.clear();
    assets_.clear();
    buildScenes_.clear();
    layers_ = LayerNames();
    root_ = rootFolder;
    // "content//" becomes "content", so that FileOf adds exactly one slash; a root of "/" alone is
    // kept.
    while (root_.size() > 1 && root_.back() == '/')
        root_.pop_back();
    std::error_code ignored;
    if (!std::filesystem::is_directory(root_, ignored)) {
        Log::Error(root_ + ": the content folder does not exist");
        return false;
    }
    // Both files are read before the results are combined, so a bad layer file does not keep the
    // build list from being read.
    const bool layersRead = ReadLayerNames();
    const bool buildRead = ReadBuildList();
    return layersRead && buildRead;
}

bool ContentLibrary::ReadLayerNames() {
    if (!Exists("layers"))
        return true;
    const std::string file = FileOf("layers");
    std::string text, error;
    try {
        if (!ReadFile("layers", text, error))
            throw ContentError(error);
        const nlohmann::json document = ContentCompiler::Parse(text, file);
        if (!document.is_object())
            throw ContentError(file + ": expected an object with \"layers\"");
        // Filled apart from layers_ and assigned only after the whole file has passed, so an error
        // halfway leaves the names set by Open in place.
        LayerNames names;
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "layers")
                throw ContentError(file + ": " + it.key() +
                                   ": unknown member of the layer names (it has layers)");
            if (!it->is_object())
                throw ContentError(file + ": layers: expected an object of layer index to name");
            for (auto layer = it->begin(); layer != it->end(); ++layer) {
                const std::string place = file + ": layers." + layer.key() + ": ";
                int index = -1;
                const std::string& digits = layer.key();
                // At most two characters, all digits, keeps std::stoi from throwing or
                // overflowing. "7" and "07" both give 7, while "-1", "123" and "x" leave index at
                // -1 and fail the range check below.
                if (!digits.empty() && digits.size() <= 2 &&
                    std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
                    index = std::stoi(digits);
                if (index < 0 || index >= LayerNames::kCount)
                    throw ContentError(place + "expected a layer index 0..31");
                if (!layer->is_string())
                    throw ContentError(place + "expected a layer name");
                names.Set(index, layer->get<std::string>());
            }
        }
        layers_ = names;
        return true;
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return false;
    }
}

bool ContentLibrary::ReadBuildList() {
    if (!Exists("build"))
        return true;
    const std::string file = FileOf("build");
    std::string text, error;
    try {
        if (!ReadFile("build", text, error))
            throw ContentError(error);
        const nlohmann::json document = ContentCompiler::Parse(text, file);
        if (!document.is_object())
            throw ContentError(file + ": expected an object with \"scenes\"");
        // Collected apart, so that one bad entry leaves the build list empty, as Open cleared it,
        // and not cut short with shifted indices.
        std::vector<std::string> scenes;
        for (auto it = document.begin(); it != document.end(); ++it) {
            if (it.key() != "scenes")
                throw ContentError(file + ": " + it.key() +
                                   ": unknown member of the build list (it has scenes)");
            if (!it->is_array())
                throw ContentError(file + ": scenes: expected an array of scene keys");
            for (size_t i = 0; i < it->size(); ++i) {
                const nlohmann::json& scene = (*it)[i];
                const std::string place = file + ": scenes[" + std::to_string(i) + "]: ";
                if (!scene.is_string())
                    throw ContentError(place + "expected a scene key");
                // Checks only that the scene can be found, not that its content is usable. Sources
                // are asked too, so a source holding a listed scene has to be added before Open.
                if (!Exists(scene.get_ref<const std::string&>()))
                    throw ContentError(place + "unknown scene \"" + scene.get<std::string>() + "\"");
                scenes.push_back(scene.get<std::string>());
            }
        }
        buildScenes_ = std::move(scenes);
        return true;
    } catch (const ContentError& e) {
        Log::Error(e.what());
        return false;
    }
}

// ---------------------------------------------------------------------------------------------------
// Data assets

DataAsset* ContentLibrary::LoadAsset(const std::string& key) {
    std::string error;
    DataAsset* asset = ReadAsset(key, error);
    if (!asset)
        Log::Error(error);
    return asset;
}

DataAsset* ContentLibrary::LoadAssetFor(const std::string& key, std::string& error) {
    // An asset enters assets_ only when it is finished, so ReadAsset would not find one still
    // being read and would start it again without end. With loading_ holding a, b, c and b asked
    // for, the message shows "b -> c -> b".
    if (auto it = std::find(loading_.begin(), loading_.end(), key); it != loading_.end()) {
        std::string chain;
        for (; it != loading_.end(); ++it)
            chain += *it + " -> ";
        error = "asset \"" + key + "\" refers back to itself (" + chain + key + ")";
        return nullptr;
    }
    // Each level puts its own key in front of the inner message, so the final text leads from the
    // outer asset to the one that failed.
    std::string inner;
    DataAsset* asset = ReadAsset(key, inner);
    if (!asset)
        error = "asset \"" + key + "\" cannot be loaded: " + inner;
    return asset;
}

DataAsset* ContentLibrary::ReadAsset(const std::string& key, std::string& error) {
    if (auto it = assets_.find(key); it != assets_.end())
        return it->second.get();
    LoadScope scope(*this);
    std::string text;
    // Returning here needs no pop, as the key joins loading_ only after its text was read.
    if (!ReadFile(key, text, error))
        return nullptr;
    const std::string file = FileOf(key);
    loading_.push_back(key);
    try {
        const nlohmann::json document = ContentCompiler::Parse(text, file);
        // The compiler is given this library, so assets named in the file can be loaded through
        // LoadAssetFor while this key is still in loading_.
        ContentCompiler compiler(registry_, layers_, this, file);
        std::vector<ContentValue> fields;
        const TypeInfo* type = compiler.CompileAsset(document, fields);
        std::unique_ptr<Object> made = type->Create();
        // A failed cast, or a null from Create, gives null here; made still owns the object at the
        // throw below and destroys it.
        auto* asset = dynamic_cast<DataAsset*>(made.get());
        if (!asset)
            throw ContentError(file + ": asset: " + type->Name() + " is not a data asset");
        // Ownership moves from the Object pointer to a DataAsset pointer, with nothing in between
        // that can throw.
        made.release();
        std::unique_ptr<DataAsset> owned(asset);
        asset->SetType(type);
        asset->SetName(StemOf(key));
        asset->SetKey(key);
        ContentValue::ApplyMembers(static_cast<Object*>(asset), fields, {});
        // Runs after the fields are applied, since it judges their values. A non-empty answer
        // rejects the asset, and owned destroys it.
        if (std::string why = asset->CheckFields(); !why.empty())
            throw ContentError(file + ": " + why);
        assets_.emplace(key, std::move(owned));
        // Recorded so that the outermost LoadScope can take the asset out again if the load around
        // this one fails.
        added_.push_back(key);
        loading_.pop_back();
        scope.Commit();
        return asset;
    } catch (const ContentError& e) {
        // Each way out after the push must pop, or a later reference to this key would be reported
        // as a cycle.
        loading_.pop_back();
        error = e.what();
        return nullptr;
    }
}

void ContentLibrary::LogWrongType(const std::string& key, const DataAsset& asset,
                                  const std::type_info& wantedType) const {
    // Find gives null for a type that is not registered, and the message then uses a general
    // phrase instead of a name.
    const TypeInfo* wanted = registry_.Find(std::type_index(wantedType));
    Log::Error(FileOf(key) + ": asset: the asset is a " + asset.TypeName() + ", not a " +
               (wanted ? wanted->Name() : std::string("type it can be used as")));
}

// ---------------------------------------------------------------------------------------------------
// Object trees

std::unique_ptr<ContentTemplate> ContentLibrary::CompileTree(std::string_view text, const std::string& key,
                                                             bool oneRoot, std::string& error) {
    // Covers the assets loaded for this tree. Commit keeps them even if the caller drops the tree,
    // as happens with ParseTemplate.
    LoadScope scope(*this);
    const std::string file = FileOf(key);
    try {
        const nlohmann::json document = ContentCompiler::Parse(text, file);
        auto tree = std::make_unique<ContentTemplate>(key, file);
        ContentCompiler compiler(registry_, layers_, this, file);
        compiler.CompileTree(document, *tree);
        if (oneRoot && tree->RootCount() != 1)
            throw ContentError(file + ": objects: a template has exactly one root object, not " +
                               std::to_string(tree->RootCount()));
        scope.Commit();
        return tree;
    } catch (const ContentError& e) {
        error = e.what();
        return nullptr;
    }
}

const ContentTemplate* ContentLibrary::LoadTree(const std::string& key, bool oneRoot, std::string& error) {
    auto it = trees_.find(key);
    if (it == trees_.end()) {
        std::string text;
        if (!ReadFile(key, text, error))
            return nullptr;
        std::unique_ptr<ContentTemplate> tree = CompileTree(text, key, oneRoot, error);
        if (!tree)
            return nullptr;
        it = trees_.emplace(key, std::move(tree)).first;
    }
    // Needed for a tree already in the cache: it may have been loaded as a scene, with any number
    // of roots, and then be asked for as a template. It stays cached for scene use.
    if (oneRoot && it->second->RootCount() != 1) {
        error = it->second->File() + ": objects: a template has exactly one root object, not " +
                std::to_string(it->second->RootCount());
        return nullptr;
    }
    return it->second.get();
}

const ContentTemplate* ContentLibrary::LoadTemplateFor(const std::string& key, std::string& error) {
    return LoadTree(key, true, error);
}

const ContentTemplate* ContentLibrary::LoadSceneTree(const std::string& key, std::string& error) {
    return LoadTree(key, false, error);
}

const ContentTemplate* ContentLibrary::LoadTemplate(const std::string& key) {
    std::string error;
    const ContentTemplate* tree = LoadTree(key, true, error);
    if (!tree)
        Log::Error(error);
    return tree;
}

std::unique_ptr<ContentTemplate> ContentLibrary::ParseTemplate(std::string_view text,
                                                               const std::string& key) {
    std::string error;
    std::unique_ptr<ContentTemplate> tree = CompileTree(text, key, true, error);
    if (!tree)
        Log::Error(error);
    return tree;
}

// ---------------------------------------------------------------------------------------------------
// Scenes

std::string ContentLibrary::BuildSceneName(int index) const {
    if (index < 0 || index >= BuildSceneCount())
        return {};
    return StemOf(buildScenes_[static_cast<size_t>(index)]);
}

std::string ContentLibrary::SceneNameForKey(const std::string& key) const {
    return Exists(key) ? StemOf(key) : std::string();
}

bool ContentLibrary::BuildScene(const SceneRequest& request, Scene into, std::string& error) {
    (void)into; // the engine builds into the scene being loaded
    // A key in the request wins; buildIndex is looked at only when the key is empty.
    std::string key = request.key;
    if (key.empty()) {
        if (request.buildIndex < 0 || request.buildIndex >= BuildSceneCount()) {
            error = "there is no such scene in the build list";
            return false;
        }
        key = buildScenes_[static_cast<size_t>(request.buildIndex)];
    }
    // A tree kept by an earlier LoadSceneTree is used again here without reading its file.
    const ContentTemplate* tree = LoadTree(key, false, error);
    if (!tree)
        return false;
    // Build fills this list, but it is not passed on: the caller learns only whether the build
    // succeeded.
    std::vector<GameObject*> roots;
    return tree->Build(nullptr, false, roots, error);
}

} // namespace engine
