#pragma once
// A fresh engine with the physics types registered, and helpers that place colliders as content would.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace physics_test {

class PhysicsTest : public testing_support::EngineTest {
protected:
    PhysicsTest() {
        engine::RegisterRenderTypes(types);
        engine::RegisterPhysicsTypes(types);
    }

    /// An object at `position` with a collider of type T.
    template <class T>
    T* Place(const std::string& name, engine::Vector3 position, engine::Vector3 euler = {},
             engine::Vector3 scale = {1, 1, 1}) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetEulerAngles(euler);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<T>();
    }

    /// A unit box collider at `position`.
    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position) {
        return Place<engine::BoxCollider>(name, position);
    }

    /// The name of the object the ray from the origin along +z hits first; "" for none.
    static std::string FirstAlongZ(int layerMask = engine::Physics::kDefaultRaycastLayers,
                                   engine::Physics::Triggers triggers = engine::Physics::Triggers::Default) {
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(engine::Ray({0, 0, 0}, {0, 0, 1}), hit, engine::Mathf::Infinity,
                                      layerMask, triggers))
            return "";
        return hit.gameObject()->name();
    }
};

} // namespace physics_test
