/*
 * Turns the pre-resolved tree into live game objects. The object and component lists must be
 * filled and Finish called before the first instance is made. Both Instantiate overloads go
 * through InstantiateWith, which opens an engine build and lets Build create the tree, then ends
 * with EndBuild or, on failure, DiscardBuild. The table of live objects by slot, filled as objects
 * are created, is what later lets fields point at one another.
 */
#include "engine/content/ContentTemplate.h"

#include "engine/content/ContentError.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

ContentTemplate::ContentTemplate(std::string key, std::string file)
    : key_(std::move(key)), file_(std::move(file)) {}

// Build sizes its live table from `slotCount`, so it must cover the highest slot handed out: an
// object with two components takes four.
void ContentTemplate::Finish(uint32_t slotCount, size_t rootCount) {
    slotCount_ = slotCount;
    rootCount_ = rootCount;
}

bool ContentTemplate::Build(Transform* parent, bool worldPositionStays, std::vector<GameObject*>& roots,
                            std::string& error) const {
    Engine& engine = Engine::Current();
    std::vector<Object*> live(slotCount_, nullptr);
    std::vector<GameObject*> made(objects_.size(), nullptr);
    try {
        // Pre-order puts a parent before its children, so made[entry.parent] is already set. The
        // pose goes in before SetParent, so a root still has it as its world pose when
        // `worldPositionStays` is applied.
        for (size_t i = 0; i < objects_.size(); ++i) {
            const ObjectEntry& entry = objects_[i];
            GameObject* go = engine.CreateGameObject(entry.name);
            made[i] = go;
            Transform& t = go->transform();
            t.SetLocalPosition(entry.position);
            t.SetLocalRotation(entry.rotation);
            t.SetLocalScale(entry.scale);
            if (entry.parent >= 0) {
                t.SetParent(&made[static_cast<size_t>(entry.parent)]->transform(), false);
            } else {
                roots.push_back(go);
                if (parent)
                    t.SetParent(parent, worldPositionStays);
            }
            if (entry.tag != go->tag())
                go->SetTag(entry.tag);
            go->SetLayer(entry.layer);
            if (!entry.active)
                go->SetActive(false);
            live[entry.slot] = go;
            live[entry.slot + 1] = &t;
            for (uint32_t c = entry.firstComponent; c < entry.firstComponent + entry.componentCount; ++c) {
                const ComponentEntry& ce = components_[c];
                Component* component = go->AddComponent(*ce.type);
                if (!component)
                    throw ContentError(file_ + ": " + ce.type->Name() + " could not be created");
                live[ce.slot] = component;
                if (!ce.enabled)
                    static_cast<Behaviour*>(component)->SetEnabled(false);
            }
        }
        // Fields last, so that references reach every object of the instance.
        for (const ComponentEntry& ce : components_)
            ContentValue::ApplyMembers(static_cast<Object*>(live[ce.slot]), ce.fields, live);
    } catch (const ContentError& e) {
        // Content errors already name their place and pass through unchanged; others get the file
        // name in front. `roots` stays filled for the caller to discard.
        error = e.what();
        return false;
    } catch (const std::exception& e) {
        error = file_ + ": " + e.what();
        return false;
    }
    return true;
}

GameObject* ContentTemplate::InstantiateWith(Transform* parent, bool worldPositionStays,
                                             const Vector3* position, const Quaternion* rotation) const {
    Engine& engine = Engine::Current();
    std::vector<GameObject*> roots;
    std::string error;
    engine.BeginBuild();
    if (!Build(parent, worldPositionStays, roots, error) || roots.empty()) {
        engine.DiscardBuild(roots);
        Log::Error(error.empty() ? file_ + ": objects: the file has no object to instance" : error);
        return nullptr;
    }
    // Placed before EndBuild, so Awake sees the final pose; only the first root is moved and
    // returned.
    if (position)
        roots.front()->transform().SetPositionAndRotation(*position, *rotation);
    engine.EndBuild(roots);
    return roots.front();
}

GameObject* ContentTemplate::Instantiate(Transform* parent, bool worldPositionStays) const {
    return InstantiateWith(parent, worldPositionStays, nullptr, nullptr);
}

GameObject* ContentTemplate::Instantiate(const Vector3& position, const Quaternion& rotation,
                                         Transform* parent) const {
    return InstantiateWith(parent, false, &position, &rotation);
}

} // namespace engine
