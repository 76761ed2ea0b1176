/*
 * Draws in the creatures handed to it and reports their arrival, while a repeating sphere cast
 * keeps `isLookedAt` up to date. Banish only queues a creature; Update then measures its distance
 * each frame, shrinks and spins it, and on arrival raises the creature's event, then the portal's
 * own, then starts the explosion and the delayed hiding. The portal does not move creatures
 * itself: their own tweens bring them closer. Entries stay in the list after arrival and are
 * skipped through `banished` until their object is gone.
 */
#include "game/Scripts/Games/GamePortal.h"

#include "engine/content/ObjectCloner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Games/Banishable.h"

#include <algorithm>

namespace Tovik::Games {

namespace {
constexpr float kHideDelay = 2;      // seconds from the arrival to the creature's hiding
constexpr float kExplosionLife = 12; // seconds from the arrival to the explosion's destruction
constexpr float kLookTestPeriod = 1; // seconds between look tests
} // namespace

void GamePortal::Register(engine::TypeRegistry& r) {
    r.Component<GamePortal>("GamePortal")
        .Field("isLookedAt", &GamePortal::isLookedAt)
        .Field("spherecastDistance", &GamePortal::spherecastDistance)
        .Field("spherecastRadius", &GamePortal::spherecastRadius)
        .Field("raycastLayer", &GamePortal::raycastLayer)
        .Field("banishShrinkStartDistance", &GamePortal::banishShrinkStartDistance)
        .Field("banishShrinkEndDistance", &GamePortal::banishShrinkEndDistance)
        .Field("banishables", &GamePortal::banishables)
        .Field("onBanishCompleted", &GamePortal::onBanishCompleted)
        .Field("explosionEffect", &GamePortal::explosionEffect)
        .Method("StartPortalExplosion", &GamePortal::StartPortalExplosion);
}

void GamePortal::OnEnable() {
    // A live portal keeps its place; a second one still runs its own look test and list.
    if (!instance)
        instance = this;
    if (auto* box = gameObject().GetComponent<engine::BoxCollider>())
        box->isTrigger = true;
    else
        engine::Log::Warning("The banish portal " + gameObject().name() +
                             " has no box collider to be looked at.");
    // Enabling the portal again would otherwise add a second repeating test to the first.
    CancelInvoke();
    // Tested at once, since the repeating call first runs a full period later and the flag would
    // be out of date until then.
    LookTest();
    InvokeRepeating([this] { LookTest(); }, kLookTestPeriod, kLookTestPeriod);
}

void GamePortal::LookTest() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        isLookedAt = false;
        return;
    }
    const engine::Ray ray = camera->ViewportPointToRay(engine::Vector3(0.5f, 0.5f, 0));
    engine::RaycastHit hit;
    // OnEnable makes the portal's box a trigger, so the cast has to include triggers or it would
    // pass through it.
    const bool touched = engine::Physics::SphereCast(ray, spherecastRadius, hit, spherecastDistance,
                                                     raycastLayer.bits(), engine::Physics::Triggers::Hit);
    // The portal must be the object the cast reports; another collider on the same layers in front
    // of it makes this false.
    isLookedAt = touched && hit.transform() == &transform();
}

void GamePortal::Banish(Banishable* newBanishable) {
    if (newBanishable)
        banishables.emplace_back(newBanishable);
}

void GamePortal::Update() {
    const engine::Vector3 portal = transform().position();
    const float start = banishShrinkStartDistance;
    const float end = banishShrinkEndDistance;
    // By index: a listener of an arrival may hand over another creature, which lengthens the list.
    for (size_t i = 0; i < banishables.size(); ++i) {
        Banishable* creature = banishables[i].Get();
        if (!creature || creature->banished)
            continue;
        engine::Transform& body = creature->transform();
        const float d = engine::Vector3::Distance(body.position(), portal);
        creature->distance = d;
        if (d > end) {
            // `t` runs from 1 at the start distance to 0 at the end distance. With start 3, end 1
            // and d = 2 it is 0.5, so the default scales give 0.1 + 0.9 * 0.5 = 0.55. Equal
            // distances would divide by zero, so they use `endScale` directly.
            const float t = start == end ? 0.0f : engine::Mathf::Clamp01((d - end) / (start - end));
            body.SetLocalScale(creature->endScale + (creature->startScale - creature->endScale) * t);
            body.Rotate(engine::Vector3(0, 0, creature->spinSpeed * engine::Time::DeltaTime()));
            continue;
        }
        // Set before the events so that listeners already see the creature as arrived, and so that
        // later frames skip it instead of reporting it again.
        creature->banished = true;
        creature->OnBanish.Invoke();
        onBanishCompleted.Invoke();
        // The index still names this creature after the listeners have run, because Banish only
        // appends and entries are erased after the loop.
        StartPortalExplosion(static_cast<int>(i));
    }
    // Removes only entries whose object has gone; it waits until here so that no index shifts
    // during the loop.
    std::erase_if(banishables, [](const engine::Ref<Banishable>& b) { return !b; });
}

void GamePortal::StartPortalExplosion(int banishableIndex) {
    if (explosionEffect) {
        engine::GameObject* effect = engine::ObjectCloner::Clone(*explosionEffect, &transform(), false);
        if (effect) {
            effect->SetActive(true);
            engine::Ref<engine::GameObject> shown = effect;
            // The effect is held by Ref because the call is bound to the portal, not to the
            // effect, which may be destroyed before the delay ends.
            engine::Tweens::DelayedCall(kExplosionLife, [shown] {
                if (shown)
                    engine::Engine::Destroy(shown.Get());
            }).SetTarget(this);
        }
    }
    // An index outside the list still shows the explosion but hides nothing, which matters because
    // content can call this method by name.
    if (banishableIndex < 0 || static_cast<size_t>(banishableIndex) >= banishables.size())
        return;
    // The creature itself, not its index: the list drops entries whose object is gone meanwhile.
    engine::Ref<Banishable> creature = banishables[static_cast<size_t>(banishableIndex)];
    engine::Tweens::DelayedCall(kHideDelay, [creature] {
        if (creature)
            creature->HideObject();
    }).SetTarget(this);
}

} // namespace Tovik::Games
