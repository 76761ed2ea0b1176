/*
 * Keeps the list of markers and the objects built for them in step. New items, whether created in
 * code or loaded from content, go through ReadTemplate and Instance, which builds the object,
 * links it back to this manager and has Place set its position. Each item holds its object twice:
 * the raw pointer identifies it in searches, and the handle tells whether it still exists. Place
 * runs again for the whole list every LateUpdate, which is also when pointers to destroyed objects
 * are cleared.
 */
#include "engine/map/MarkerManager.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/ContentTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/map/MarkerInstance.h"
#include "engine/map/StreetMap.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

const ContentTemplate* ReadTemplate(const AssetReference& reference) {
    // An unset reference is a normal case, a marker without an object, so it returns null without
    // logging.
    if (!reference.IsSet())
        return nullptr;
    // The cast gives null when the engine's scene source is not a ContentLibrary; that is logged,
    // since a template was asked for and cannot be read.
    auto* library = dynamic_cast<ContentLibrary*>(Engine::Current().SceneSource());
    if (!library) {
        Log::Error("MarkerManager: no content library to read the marker template \"" + reference.key +
                   "\" from");
        return nullptr;
    }
    return library->LoadTemplate(reference.key);
}

} // namespace

void MarkerManager::Register(TypeRegistry& r) {
    // The instance and its handle are not registered as fields; Instance fills them when the
    // object is made.
    r.Record<MarkerItem>("MarkerItem")
        .Field("position", &MarkerItem::position)
        .Field("markerTemplate", &MarkerItem::markerTemplate)
        .Field("label", &MarkerItem::label);
    r.Component<MarkerManager>("MarkerManager").Field("items", &MarkerManager::items);
}

MarkerItem& MarkerManager::Create(float lng, float lat, const AssetReference& markerTemplate,
                                  std::string label) {
    MarkerItem& item = items.emplace_back();
    item.position = Vector2(lng, lat);
    item.markerTemplate = markerTemplate;
    item.label = std::move(label);
    Instance(item, ReadTemplate(markerTemplate));
    return item;
}

MarkerItem& MarkerManager::Create(float lng, float lat, const ContentTemplate* markerTemplate,
                                  std::string label) {
    MarkerItem& item = items.emplace_back();
    item.position = Vector2(lng, lat);
    // The key is kept so that InstanceItems can read the template again later; with a null
    // template the item stays without an object.
    if (markerTemplate)
        item.markerTemplate.key = markerTemplate->Key();
    item.label = std::move(label);
    Instance(item, markerTemplate);
    return item;
}

void MarkerManager::Add(MarkerItem item) {
    MarkerItem& added = items.emplace_back(std::move(item));
    // An item that arrives with an object keeps it; a second one is not built.
    if (!added.instance)
        Instance(added, ReadTemplate(added.markerTemplate));
    else if (!added.instanceHandle)
        added.instanceHandle = Ref<GameObject>(added.instance);
    else
        Place(added, gameObject().GetComponent<StreetMap>());
}

void MarkerManager::Remove(const MarkerItem& item) {
    for (auto it = items.begin(); it != items.end(); ++it) {
        // The address finds an item of this list, and the shared instance finds it from a copy.
        // The null test matters because items without an object all hold null, and a copy of one
        // would otherwise remove the first such item.
        if (&*it == &item || (item.instance && it->instance == item.instance)) {
            // The handle is asked instead of the raw pointer, which may still name an object that
            // was destroyed since the last update.
            if (GameObject* instance = it->instanceHandle.Get())
                Engine::Destroy(instance);
            // Erasing shifts the later items and invalidates the iterator, and `item` itself may
            // be the erased element, so the function returns right after.
            items.erase(it);
            return;
        }
    }
}

void MarkerManager::Remove(const GameObject* instance) {
    // Without this, null would match the first item that has no object.
    if (!instance)
        return;
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (it->instance == instance) {
            if (GameObject* alive = it->instanceHandle.Get())
                Engine::Destroy(alive);
            items.erase(it);
            return;
        }
    }
}

void MarkerManager::RemoveAll() {
    for (MarkerItem& item : items)
        if (GameObject* instance = item.instanceHandle.Get())
            Engine::Destroy(instance);
    // Cleared after the loop, because the handles needed to destroy the objects live in the items.
    items.clear();
}

MarkerItem* MarkerManager::Find(const GameObject* instance) {
    // Items without an object hold a null instance, so a null argument must not reach the
    // comparison.
    if (!instance)
        return nullptr;
    for (MarkerItem& item : items)
        if (item.instance == instance)
            return &item;
    return nullptr;
}

void MarkerManager::InstanceItems() {
    // Goes by index and reads the size anew on each pass: waking an instance may add markers,
    // which can reallocate the vector and would break iterators. Items added that way are visited
    // too, and skipped if they already have their object.
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].instance || !items[i].markerTemplate.IsSet())
            continue;
        const ContentTemplate* markerTemplate = ReadTemplate(items[i].markerTemplate);
        Instance(items[i], markerTemplate);
    }
}

void MarkerManager::Instance(MarkerItem& item, const ContentTemplate* markerTemplate) {
    if (!markerTemplate)
        return;
    // The instance is built asleep, linked to its item and labelled, and only then woken: its
    // components find their marker from their first enabling on. (They may add markers as they wake,
    // so `item` is not used once the instance is awake.)
    Engine& engine = Engine::Current();
    std::vector<GameObject*> roots;
    std::string error;
    // Every path after this closes the build: DiscardBuild when it fails or yields no object,
    // EndBuild when it succeeds.
    engine.BeginBuild();
    if (!markerTemplate->Build(&transform(), false, roots, error) || roots.empty()) {
        engine.DiscardBuild(roots);
        // An empty error covers a build that succeeded but produced no roots, so a message naming
        // the file is made up here.
        Log::Error(error.empty() ? markerTemplate->File() + ": objects: the file has no object to instance"
                                 : error);
        return;
    }
    GameObject* instance = roots.front();
    // Set before the instance wakes, so that Find already knows the object and InstanceItems does
    // not build a second one for this item.
    item.instance = instance;
    item.instanceHandle = Ref<GameObject>(instance);
    MarkerInstance* link = instance->AddComponent<MarkerInstance>();
    link->manager = Ref<MarkerManager>(this);
    // An empty label leaves the template's own text in place.
    if (!item.label.empty())
        if (TextMesh* text = instance->GetComponentInChildren<TextMesh>(true))
            text->text = item.label;
    Place(item, gameObject().GetComponent<StreetMap>());
    engine.EndBuild(roots);
}

void MarkerManager::Place(MarkerItem& item, const StreetMap* map) {
    if (!item.instance)
        return;
    // The object was destroyed elsewhere, so the stale pointer is dropped before anything reads
    // through it. This comes ahead of the map test so that it also happens without a StreetMap. If
    // the item has a template, the next InstanceItems builds a new object for it.
    if (!item.instanceHandle) {
        item.instance = nullptr;
        return;
    }
    if (!map)
        return;
    Transform& t = item.instance->transform();
    const Vector3 ground = map->LocalPosition(item.position.x, item.position.y);
    // Only x and z come from the map; the height stays as it is, so a template raised to y = 2
    // keeps floating at 2 wherever the marker goes.
    t.SetLocalPosition(Vector3(ground.x, t.localPosition().y, ground.z));
}

void MarkerManager::UpdatePositions() {
    // Fetched once for the whole list; when it is null, Place still clears pointers to destroyed
    // objects.
    const StreetMap* map = gameObject().GetComponent<StreetMap>();
    for (MarkerItem& item : items)
        Place(item, map);
}

void MarkerManager::OnEnable() {
    // Missing objects are made first; the second call then also places those that existed before,
    // whose items or map centre may have changed while the manager was disabled.
    InstanceItems();
    UpdatePositions();
}

void MarkerManager::LateUpdate() {
    UpdatePositions();
}

} // namespace engine
