/*
 * Lets a creature be worn down by hits or banished by a click. DoBanishDamage changes the health
 * and starts a cooldown; Update counts that down and then checks for a worn-down creature, which
 * BanishWornDown passes to the RoamingAI on the same object. Banish is the departure itself: a
 * delayed rise, the hand-over to the portal, then the flight into it. A click goes straight to
 * Banish, whatever the health.
 */
#include "game/Scripts/Games/Banishable.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/AI/RoamingAI.h"
#include "game/Scripts/Games/GamePortal.h"

namespace Tovik::Games {

namespace {
constexpr float kRiseDelay = 1.5f;   // seconds from the call to the rise
constexpr float kRiseDuration = 1;   // seconds of the rise
constexpr float kFlightDelay = 2.5f; // seconds from the call to the flight
} // namespace

void Banishable::Register(engine::TypeRegistry& r) {
    r.Component<Banishable>("Banishable")
        .Field("objectToDisable", &Banishable::objectToDisable)
        .Field("startScale", &Banishable::startScale)
        .Field("endScale", &Banishable::endScale)
        .Field("spinSpeed", &Banishable::spinSpeed)
        .Field("floatUpAmount", &Banishable::floatUpAmount)
        .Field("moveToPortalDuration", &Banishable::moveToPortalDuration)
        .Field("clickBanish", &Banishable::clickBanish)
        .Field("banished", &Banishable::banished)
        .Field("distance", &Banishable::distance)
        .Field("banishHealth", &Banishable::banishHealth)
        .Field("damgeTaken", &Banishable::damgeTaken)
        .Field("banishDamageCooldown", &Banishable::banishDamageCooldown)
        .Field("damageCooldown", &Banishable::damageCooldown)
        .Field("OnBanishStart", &Banishable::OnBanishStart)
        .Field("OnBanish", &Banishable::OnBanish)
        .Field("OnBeforeBanish", &Banishable::OnBeforeBanish)
        .Method("Banish", &Banishable::Banish)
        .Method("HideObject", &Banishable::HideObject)
        .Method("DoBanishDamage", &Banishable::DoBanishDamage);
}

void Banishable::Banish() {
    // Raised before the portal check, so listeners run even when the creature then has nowhere to
    // go.
    OnBanishStart.Invoke();
    if (!GamePortal::instance) {
        engine::Log::Error("There is no banish portal to send " + gameObject().name() + " to.");
        return;
    }
    engine::Transform& body = transform();
    // Both destinations are fixed at the call: the creature does not follow a portal that moves
    // during the delays.
    const engine::Vector3 risen = body.position() + engine::Vector3::Up() * floatUpAmount;
    const engine::Vector3 portal = GamePortal::instance->transform().position();
    // Both moves are tweens of this creature's transform: they end silently with it, and so does the
    // hand-over at the end of the rise.
    engine::Tweens::Move(body, risen, kRiseDuration).SetDelay(kRiseDelay).OnComplete([this] {
        // Looked up again because the rise ends 2.5 seconds after the call, and the portal may be
        // gone by then.
        if (!GamePortal::instance) {
            engine::Log::Error("There is no banish portal to hand " + gameObject().name() + " to.");
            return;
        }
        // The portal receives the creature before OnBeforeBanish is raised, so listeners run after
        // the hand-over.
        GamePortal::instance->Banish(this);
        OnBeforeBanish.Invoke();
    });
    // The flight's delay equals the rise's delay plus its duration (1.5 + 1 = 2.5), so the two
    // moves follow each other without overlapping. Changing one of the three constants means
    // adjusting the others.
    engine::Tweens::Move(body, portal, moveToPortalDuration).SetDelay(kFlightDelay);
}

void Banishable::HideObject() {
    if (objectToDisable)
        objectToDisable->SetActive(false);
}

void Banishable::DoBanishDamage() {
    // Hits during the cooldown, or once the health is used up, are dropped and not saved for
    // later.
    if (damageCooldown > 0 || banishHealth <= 0)
        return;
    // Added, not subtracted, so a hit wears the creature down only when damgeTaken is negative:
    // health 3 with -1 leaves 2.
    banishHealth += damgeTaken;
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("damage");
    else
        engine::Log::Error(gameObject().name() + " was hit but has no animator to show it.");
    if (banishHealth <= 0)
        BanishWornDown();
    // Set after the last hit too, so Update waits out the cooldown before it makes its own
    // worn-down check.
    damageCooldown = banishDamageCooldown;
}

void Banishable::Update() {
    if (damageCooldown > 0) {
        damageCooldown -= engine::Time::DeltaTime();
        return;
    }
    // Repeats every frame while banished is unset, which also catches health that reached zero
    // without a hit.
    if (banishHealth <= 0 && !banished)
        BanishWornDown();
}

void Banishable::BanishWornDown() {
    if (auto* roamer = gameObject().GetComponent<RoamingAI>()) {
        roamer->BanishNow();
        return;
    }
    // Update can come here every frame, so the error is logged once per component and not once per
    // frame.
    if (!reportedNoRoamer_)
        engine::Log::Error(gameObject().name() + " is worn down but has no RoamingAI to banish it.");
    reportedNoRoamer_ = true;
}

void Banishable::OnPointerDown(const engine::WorldPointerEventData&) {
    if (!clickBanish)
        return;
    // The animator is optional here: without one the creature still leaves, only without the
    // animation flag.
    if (auto* animator = gameObject().GetComponent<engine::Animator>())
        animator->SetBool("banished", true);
    Banish();
}

} // namespace Tovik::Games
