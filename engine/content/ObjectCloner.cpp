/*
 * Duplicates an object tree in two passes within one engine build. CopyObject first walks the
 * tree, making objects and components and recording in `copies_` which copy belongs to which
 * original; CopyFields then copies the field values and re-points ids through that map. The order
 * matters, since a field may refer to an object the walk reaches later. CloneWith places the root
 * between the two passes, and on an exception it discards what was made and returns null.
 */
#include "engine/content/ObjectCloner.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

class TreeCopy {
public:
    GameObject* CopyObject(const GameObject& original, Transform* parent) {
        Engine& engine = Engine::Current();
        GameObject* copy = engine.CreateGameObject(original.name());
        if (!root_)
            root_ = copy;
        const Transform& from = original.transform();
        Transform& to = copy->transform();
        copies_[&original] = copy;
        copies_[&from] = &to;
        to.SetLocalPosition(from.localPosition());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        if (parent)
            to.SetParent(parent, false);
        if (original.tag() != copy->tag())
            copy->SetTag(original.tag());
        copy->SetLayer(original.layer());
        if (!original.activeSelf())
            copy->SetActive(false);
        for (Component* c : original.components()) {
            if (c == &from)
                continue;
            const TypeInfo* type = c->Type();
            Component* made =
                type && type->Kind() == TypeKind::Component ? copy->AddComponent(*type) : nullptr;
            // A skipped component enters neither `copies_` nor `components_`. CopyFields can
            // therefore dereference Type() unchecked, and references to the skipped component keep
            // naming the original one.
            if (!made) {
                Log::Warning("A " + c->TypeName() + " of " + DescribeObject(&original) +
                             " has no registered type it can be made from and is not copied.");
                continue;
            }
            if (!c->enabled())
                if (auto* behaviour = dynamic_cast<Behaviour*>(made))
                    behaviour->SetEnabled(false);
            copies_[c] = made;
            components_.emplace_back(c, made);
        }
        for (Transform* child : from.children())
            CopyObject(child->gameObject(), &to);
        return copy;
    }

    /// The first object made, so that a copy that fails half way can be discarded whole.
    GameObject* Root() const { return root_; }

    /// Copies the fields of every copied component, now that every copy exists.
    void CopyFields() {
        for (auto [from, to] : components_) {
            // Records are looked up in the registry the component's type belongs to.
            const TypeInfo& type = *from->Type();
            registry_ = &type.Registry();
            for (const FieldInfo* field : type.AllFields())
                CopyValue(field->Address(static_cast<Object*>(to)),
                          field->Address(const_cast<Object*>(static_cast<const Object*>(from))),
                          *field->type);
        }
    }

private:
    // An id whose object is not in `copies_` comes back unchanged, which is how references out of
    // the tree survive.
    ObjectId Map(ObjectId id) const {
        auto it = copies_.find(Object::Find(id));
        return it == copies_.end() ? id : it->second->Id();
    }

    void CopyValue(void* to, void* from, const FieldType& type) {
        switch (type.kind) {
        case FieldKind::Record:
            // A record type the registry does not know falls through to the whole-value copy at
            // the end, which leaves the ids inside it as they are.
            if (const TypeInfo* record = registry_->RecordOf(type)) {
                // Field by field, so that references inside the record are re-pointed too.
                for (const FieldInfo* field : record->AllFields())
                    CopyValue(field->Address(to), field->Address(from), *field->type);
                return;
            }
            break;
        case FieldKind::Array: {
            const size_t size = type.arraySize(from);
            // The target takes the source's size first, so that each element exists before it is
            // written.
            type.arrayResize(to, size);
            for (size_t i = 0; i < size; ++i)
                CopyValue(type.arrayAt(to, i), type.arrayAt(from, i), *type.element);
            return;
        }
        case FieldKind::ObjectRef:
            type.setRef(to, Map(type.getRef(from)));
            return;
        case FieldKind::Event: {
            EventBase* target = type.asEvent(to);
            // The new component may already hold calls from its own construction; without clearing
            // them, the copied ones would be added behind them.
            target->ClearPersistentCalls();
            for (PersistentCall call : type.asEvent(from)->PersistentCalls()) {
                // Each call is a copy, so re-pointing it leaves the original's event alone. A call
                // with a `targetType` keeps its target as it is, but object ids among its
                // constants are still mapped.
                if (!call.targetType)
                    call.target = Map(call.target);
                for (Value& constant : call.constants)
                    if (auto* id = std::get_if<ObjectId>(&constant.data))
                        *id = Map(*id);
                target->AddPersistentCall(std::move(call));
            }
            return;
        }
        default:
            break;
        }
        if (type.copy)
            type.copy(to, from);
    }

    GameObject* root_ = nullptr;
    const TypeRegistry* registry_ = nullptr;
    std::unordered_map<const Object*, Object*> copies_;
    std::vector<std::pair<const Component*, Component*>> components_;
};

GameObject* CloneWith(const GameObject& original, Transform* parent, bool worldPositionStays,
                      const Vector3* position, const Quaternion* rotation) {
    Engine& engine = Engine::Current();
    engine.BeginBuild();
    TreeCopy copy;
    GameObject* root = nullptr;
    try {
        // The root is copied without a parent and attached only after the walk has ended. If
        // `parent` lies inside the original tree, the walk therefore does not meet the copy it is
        // making.
        root = copy.CopyObject(original, nullptr);
        Transform& t = root->transform();
        // Without a parent, local and world pose are the same, so the world values can be set as
        // local ones. An original at local x 3 under a parent at x 2, unrotated and unscaled,
        // gives the copy x 5, which SetParent then keeps as its world position.
        if (worldPositionStays) {
            t.SetLocalPosition(original.transform().position());
            t.SetLocalRotation(original.transform().rotation());
            t.SetLocalScale(original.transform().lossyScale());
        }
        if (parent)
            t.SetParent(parent, worldPositionStays);
        // `rotation` is dereferenced whenever `position` is given, so callers must pass both or
        // neither. This comes after SetParent because the pose is a world pose.
        if (position)
            t.SetPositionAndRotation(*position, *rotation);
        copy.CopyFields();
    } catch (const std::exception& e) {
        Log::Error("Copying " + DescribeObject(&original) + " failed: " + e.what());
        // `root` is still null if CopyObject threw, so the partial tree is reached through Root(),
        // which is null when not even the first object was made.
        engine.DiscardBuild(copy.Root() ? std::vector<GameObject*>{copy.Root()} : std::vector<GameObject*>{});
        return nullptr;
    }
    engine.EndBuild({root});
    return root;
}

} // namespace

GameObject* ObjectCloner::Clone(const GameObject& original, Transform* parent, bool worldPositionStays) {
    return CloneWith(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* ObjectCloner::Clone(const GameObject& original, const Vector3& position,
                                const Quaternion& rotation, Transform* parent) {
    // With true the copy takes over the original's world scale; its position and rotation are then
    // replaced by the given ones.
    return CloneWith(original, parent, true, &position, &rotation);
}

} // namespace engine
