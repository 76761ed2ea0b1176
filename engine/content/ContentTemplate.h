#pragma once
// An object-tree content file (a template or a scene), read and checked once into a pre-resolved
// form. Instancing walks that form: it creates every object and component first, then sets their
// fields, all within one engine build, so that Awake and OnEnable run after the whole instance exists.

#include "engine/content/ContentValue.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class ContentTemplate {
public:
    /// A component as the file gives it.
    struct ComponentEntry {
        const TypeInfo* type = nullptr;
        uint32_t slot = 0;
        bool enabled = true;
        std::vector<ContentValue> fields;
    };
    /// An object as the file gives it; objects are in hierarchy pre-order.
    struct ObjectEntry {
        std::string name;
        std::string tag = "Untagged";
        int parent = -1; // index of the parent entry; -1 for a root
        int layer = 0;
        bool active = true;
        uint32_t slot = 0; // the object's slot; the transform's is slot + 1
        uint32_t firstComponent = 0;
        uint32_t componentCount = 0;
        Vector3 position{0, 0, 0};
        Quaternion rotation = Quaternion::Identity();
        Vector3 scale{1, 1, 1};
    };

    /// An empty tree for the file `file`, known by content key `key`.
    ContentTemplate(std::string key, std::string file);

    /// The content key ("templates/ExperiencePopup").
    const std::string& Key() const { return key_; }
    /// The file it was read from, as messages name it.
    const std::string& File() const { return file_; }
    /// The root objects of the file; a template has exactly one.
    size_t RootCount() const { return rootCount_; }

    /// A new instance of the template's root object under `parent` (at the top level of the active
    /// scene when null), keeping its own local pose unless `worldPositionStays`, which keeps it as the
    /// world pose instead. Awake and OnEnable of the whole instance run inside the call. Null, with
    /// the error logged and nothing created, when the instance cannot be made.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    /// The same, placed at world `position` and `rotation`.
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr) const;

    /// Creates every root object of the file (under `parent` when given) while the caller holds an
    /// engine build open, appending them to `roots`. False with `error` set when it fails; the caller
    /// then discards `roots`.
    bool Build(Transform* parent, bool worldPositionStays, std::vector<GameObject*>& roots,
               std::string& error) const;

    // The pre-resolved form, filled by the content compiler.
    std::vector<ObjectEntry>& Objects() { return objects_; }
    std::vector<ComponentEntry>& Components() { return components_; }
    /// Sets the number of slots and of roots once the objects are all added.
    void Finish(uint32_t slotCount, size_t rootCount);

private:
    GameObject* InstantiateWith(Transform* parent, bool worldPositionStays, const Vector3* position,
                                const Quaternion* rotation) const;

    std::string key_;
    std::string file_;
    std::vector<ObjectEntry> objects_;
    std::vector<ComponentEntry> components_;
    uint32_t slotCount_ = 0;
    size_t rootCount_ = 0;
};

} // namespace engine
