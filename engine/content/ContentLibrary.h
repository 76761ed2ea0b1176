#pragma once
// The content files under one root folder: data assets, templates and scenes, by content key (the
// file's path below the root without ".json": "data/experiences/CryptOfRunes"). Each file is read
// and checked once, then kept: data assets live as long as the library. It is also the engine's
// scene source: "build.json" lists the scenes of the build, and "layers.json" names layers.
//
// A file that cannot be used logs one error naming the file and the place in it, and nothing of it
// is created: neither its objects nor data assets first loaded for it.
//
// Content sources added with AddSource (the content-bundle service's cached bundles) answer for the
// keys they hold, before the root folder; the root folder answers for every other key.

#include "engine/content/ContentSource.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/LayerNames.h"
#include "engine/core/DataAsset.h"
#include "engine/core/SceneSource.h"
#include "engine/core/TypeInfo.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class TypeRegistry;

class ContentLibrary : public SceneSource {
public:
    /// A library reading types from `registry` (usually the engine's, Engine::Types), which must
    /// outlive it; nothing is open yet.
    explicit ContentLibrary(const TypeRegistry& registry);
    ~ContentLibrary() override;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    /// Opens the folder `rootFolder`, forgetting whatever was loaded before, and reads its build list
    /// and layer names when present. False, with the error logged, when the folder is missing or one
    /// of those files is bad (what could be read stays usable).
    bool Open(const std::string& rootFolder);
    const std::string& Root() const { return root_; }
    /// The file of `key`, as messages name it: "<root>/<key>.json", or as its source names it.
    std::string FileOf(std::string_view key) const;
    /// Whether the file of `key` exists, or a source holds `key`.
    bool Exists(std::string_view key) const;

    /// Reads the keys `source` holds from it, from now on; the source must outlive the library or be
    /// removed first. Opening another folder keeps the sources.
    void AddSource(ContentSource* source);
    void RemoveSource(ContentSource* source);
    /// Forgets the template or scene read for `key`, so that the next load reads it again (its source
    /// let its text go). Pointers to that template are no longer valid. Data assets stay.
    void ForgetTree(const std::string& key);
    /// The last part of a content key, the name of what it holds: "scenes/Start" gives "Start".
    static std::string StemOf(std::string_view key);

    /// Layer names: the built-in ones and those of "layers.json".
    const LayerNames& Layers() const { return layers_; }
    LayerNames& Layers() { return layers_; }
    /// The scene keys of the build list; a scene's build index is its position.
    const std::vector<std::string>& BuildScenes() const { return buildScenes_; }

    /// The data asset of `key`, loaded on first use and kept; null, with the error logged, when the
    /// file is missing or bad.
    DataAsset* LoadAsset(const std::string& key);
    /// The same, as asset type T; null with an error when the asset is of another type.
    template <class T>
    T* LoadAsset(const std::string& key);
    /// The template of `key` (a file with exactly one root object), read and checked on first use and
    /// kept; null, with the error logged, when it cannot be used.
    const ContentTemplate* LoadTemplate(const std::string& key);
    /// Reads `text` as the template file of `key`, without keeping it; null with the error logged.
    std::unique_ptr<ContentTemplate> ParseTemplate(std::string_view text, const std::string& key);

    /// Loads an asset named inside another file: null with `error` set (not logged) when it fails.
    DataAsset* LoadAssetFor(const std::string& key, std::string& error);
    /// LoadTemplate with the error returned in `error` instead of logged.
    const ContentTemplate* LoadTemplateFor(const std::string& key, std::string& error);
    /// Reads and checks the scene file of `key` (any object tree) and keeps it, without building it;
    /// null with `error` set (not logged) when it cannot be used.
    const ContentTemplate* LoadSceneTree(const std::string& key, std::string& error);

    // SceneSource: the build list's scenes by index, any object-tree file by key.
    /// Number of scenes in the build list.
    int BuildSceneCount() const override { return static_cast<int>(buildScenes_.size()); }
    /// The file stem of build scene `index`; "" when there is none.
    std::string BuildSceneName(int index) const override;
    /// The file stem of `key`; "" when it has no file.
    std::string SceneNameForKey(const std::string& key) const override;
    /// Creates the scene's root objects while the engine holds the build open; false with the error.
    bool BuildScene(const SceneRequest& request, Scene into, std::string& error) override;

private:
    /// Loads of assets nest inside one outermost load; when it fails, the assets it added go again.
    class LoadScope;

    DataAsset* ReadAsset(const std::string& key, std::string& error);
    const ContentTemplate* LoadTree(const std::string& key, bool oneRoot, std::string& error);
    std::unique_ptr<ContentTemplate> CompileTree(std::string_view text, const std::string& key, bool oneRoot,
                                                 std::string& error);
    bool ReadFile(std::string_view key, std::string& text, std::string& error) const;
    ContentSource* SourceOf(std::string_view key) const;
    bool ReadBuildList();
    bool ReadLayerNames();
    void LogWrongType(const std::string& key, const DataAsset& asset, const std::type_info& wanted) const;

    const TypeRegistry& registry_;
    std::string root_;
    std::vector<ContentSource*> sources_;
    LayerNames layers_;
    std::vector<std::string> buildScenes_;
    std::map<std::string, std::unique_ptr<DataAsset>, std::less<>> assets_;
    std::map<std::string, std::unique_ptr<ContentTemplate>, std::less<>> trees_;
    std::vector<std::string> loading_; // assets being read, outermost first, to tell a cycle
    std::vector<std::string> added_;   // assets added by the outermost load in progress
    int depth_ = 0;
};

template <class T>
T* ContentLibrary::LoadAsset(const std::string& key) {
    DataAsset* asset = LoadAsset(key);
    T* typed = dynamic_cast<T*>(asset);
    if (asset && !typed)
        LogWrongType(key, *asset, typeid(T));
    return typed;
}

} // namespace engine
