#pragma once
// A fresh engine with the navigation types registered, and a burial-ground-like content to build on:
// a 9 x 9 m walkable ground with eight gravestones and a mausoleum marked not walkable, under one
// surface.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavModule.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace nav_test {

class NavTest : public testing_support::EngineTest {
protected:
    NavTest() {
        engine::RegisterRenderTypes(types);
        engine::RegisterNavTypes(types);
    }

    /// A box renderer of `size` standing on y = 0 at `at`, below `parent`.
    static engine::GameObject* Block(engine::GameObject& parent, const std::string& name, engine::Vector3 at,
                                     engine::Vector3 size, float yaw = 0) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform().SetParent(&parent.transform(), false);
        go->transform().SetLocalPosition(at + engine::Vector3(0, size.y / 2, 0));
        go->transform().SetLocalEulerAngles({0, yaw, 0});
        go->transform().SetLocalScale(size);
        go->AddComponent<engine::MeshRenderer>()->mesh = engine::MeshRenderer::Mesh::Box;
        return go;
    }

    /// The content at `position`, turned `yaw` degrees; its surface (on "World") builds as it is made.
    engine::NavMeshSurface* BurialGround(engine::Vector3 position = {}, float yaw = 0) {
        using namespace engine;
        content = GameObject::Create("BurialGroundContent");
        content->transform().SetPosition(position);
        content->transform().SetEulerAngles({0, yaw, 0});
        world = GameObject::Create("World");
        world->transform().SetParent(&content->transform(), false);
        GameObject* ground = GameObject::Create("Ground");
        ground->transform().SetParent(&world->transform(), false);
        ground->transform().SetLocalScale({0.9f, 1, 0.9f});
        ground->AddComponent<MeshRenderer>()->mesh = MeshRenderer::Mesh::Plane;
        ground->AddComponent<NavMeshModifier>();
        graves = GameObject::Create("Graves");
        graves->transform().SetParent(&world->transform(), false);
        graves->AddComponent<NavMeshModifier>()->area = NavMeshModifier::Area::NotWalkable;
        const Vector3 spots[] = {{1.2f, 0, 1.2f}, {-1.2f, 0, 1.2f}, {1.2f, 0, -1.2f}, {-1.2f, 0, -1.2f},
                                 {2.4f, 0, 0},    {-2.4f, 0, 0},    {0, 0, 2.4f},     {0, 0, -2.4f}};
        int i = 0;
        for (const Vector3& at : spots)
            Block(*graves, "Gravestone", at, {0.5f, 0.8f, 0.12f}, static_cast<float>(i++ * 7 - 20));
        mausoleum = Block(*world, "Mausoleum", {0, 0, -3}, {1.6f, 2.0f, 1.6f});
        mausoleum->AddComponent<NavMeshModifier>()->area = NavMeshModifier::Area::NotWalkable;
        return world->AddComponent<NavMeshSurface>();
    }

    /// A point of the content in world space.
    engine::Vector3 At(engine::Vector3 local) const { return content->transform().TransformPoint(local); }

    /// An agent on its own object at `position`.
    static engine::NavMeshAgent* Agent(engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create("Creature");
        go->transform().SetPosition(position);
        engine::NavMeshAgent* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->radius = 0.25f;
        agent->speed = 0.6f;
        agent->stoppingDistance = 0.1f;
        return agent;
    }

    engine::GameObject* content = nullptr;
    engine::GameObject* world = nullptr;
    engine::GameObject* graves = nullptr;
    engine::GameObject* mausoleum = nullptr;
};

/// True when the ground point `p` is nearer than `margin` to the box footprint of `block` (or inside).
inline bool InsideFootprint(const engine::GameObject& block, engine::Vector3 p, float margin) {
    const engine::Vector3 local = block.transform().InverseTransformPoint(p);
    const engine::Vector3 s = block.transform().lossyScale();
    const float dx = std::max(0.0f, (std::abs(local.x) - 0.5f) * s.x);
    const float dz = std::max(0.0f, (std::abs(local.z) - 0.5f) * s.z);
    return std::hypot(dx, dz) < margin;
}

} // namespace nav_test
