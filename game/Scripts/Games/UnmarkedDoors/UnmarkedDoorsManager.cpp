/*
 * Runs a memory game with pairs of doors: a tap lights a door's glow, and the next tap either
 * completes its pair or clears both choices. The state between taps is `clickedDoor`,
 * `previousClickedDoor` and `tapLocked_`; the lock is taken at each accepted tap and given back by
 * a delayed call, after a fixed wait or once a matched pair has sunk and been hidden. Score and
 * completion come from the `matched` flags of the pairs. A separate part spaces the doors evenly
 * on a circle, facing its centre.
 */
#include "game/Scripts/Games/UnmarkedDoors/UnmarkedDoorsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiText.h"
#include "game/Scripts/Games/GameUI.h"

#include <string>

namespace Tovik::Games {

namespace {
// Counted from a match, the doors start to sink at 2 s, are down at 3.5 s, and are hidden with the
// lock released at 5.5 s. The completion delay runs from the match itself, so after the last pair
// it falls at 4 s, between the sinking and the hiding.
constexpr float kMissLock = 3;        // seconds a tap that matches nothing holds the lock
constexpr float kSinkDelay = 2;       // seconds from a match to the doors' sinking
constexpr float kSinkDuration = 1.5f; // seconds of the sinking
constexpr float kSunkDepth = -3;      // local height the doors sink to
constexpr float kHideDelay = 2;       // seconds from the second door down to both doors hidden
constexpr float kCompleteDelay = 4;   // seconds from the last match to the completion

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// Only the emission is switched off; the portal object itself stays active.
void StopEmitting(const engine::Ref<engine::GameObject>& object) {
    if (!object)
        return;
    for (auto* particles : object->GetComponentsInChildren<engine::ParticleSystem>(true))
        particles->SetEmissionEnabled(false);
}
} // namespace

void UnmarkedDoorsManager::Register(engine::TypeRegistry& r) {
    r.Record<DoorPair>("UnmarkedDoorsManager.DoorPair")
        .Field("door1", &DoorPair::door1)
        .Field("door2", &DoorPair::door2)
        .Field("door1Glow", &DoorPair::door1Glow)
        .Field("door2Glow", &DoorPair::door2Glow)
        .Field("door1BanishPortal", &DoorPair::door1BanishPortal)
        .Field("door2BanishPortal", &DoorPair::door2BanishPortal)
        .Field("doorGlowColor", &DoorPair::doorGlowColor)
        .Field("matched", &DoorPair::matched);
    r.Component<UnmarkedDoorsManager, GameManager>("UnmarkedDoorsManager")
        .Field("doorPairs", &UnmarkedDoorsManager::doorPairs)
        .Field("doors", &UnmarkedDoorsManager::doors)
        .Field("doorsRadius", &UnmarkedDoorsManager::doorsRadius)
        .Field("center", &UnmarkedDoorsManager::center)
        .Field("collectedCounter", &UnmarkedDoorsManager::collectedCounter)
        .Field("clickedDoor", &UnmarkedDoorsManager::clickedDoor)
        .Field("previousClickedDoor", &UnmarkedDoorsManager::previousClickedDoor)
        .Method("OnDoorTapped", &UnmarkedDoorsManager::OnDoorTapped)
        .Method("OnInstructionsContinue", &UnmarkedDoorsManager::OnInstructionsContinue)
        .Method("SetDoorPositions", &UnmarkedDoorsManager::SetDoorPositions);
}

void UnmarkedDoorsManager::Activate() {
    GameManager::Activate();
    if (!IsInstance())
        return; // a duplicate, removed by the base
    if (gameUI)
        gameUI->onInstructionsContinue.AddListener(this, &UnmarkedDoorsManager::OnInstructionsContinue);
    else
        engine::Log::Warning("The doors game has no GameUI; its cards never start play.");
    // The total is the number of pairs, not of doors: four pairs show as 0/4.
    UpdateCounter(0, static_cast<int>(doorPairs.size()));
    // Every glow is hidden when play begins, so the search takes hidden particle systems too:
    // otherwise no glow would ever show its pair's colour.
    for (const DoorPair& pair : doorPairs)
        for (const auto* glow : {pair.door1Glow.Get(), pair.door2Glow.Get()})
            if (glow)
                for (auto* particles : glow->GetComponentsInChildren<engine::ParticleSystem>(true))
                    particles->startColor = pair.doorGlowColor;
}

void UnmarkedDoorsManager::OnReset() {
    GameManager::OnReset();
    UpdateCounter(0, static_cast<int>(doorPairs.size()));
}

void UnmarkedDoorsManager::GameCompleted() {
    engine::Log::Message("Game Over");
    GameManager::GameCompleted();
    gamePhase = GamePhase::End;
    if (gameUI)
        gameUI->UpdateUI();
}

void UnmarkedDoorsManager::OnInstructionsContinue() {
    if (gamePhase == GamePhase::Game1) {
        if (gameUI && gameUI->bottomToolbar)
            gameUI->bottomToolbar->SetActive(true);
        allowGameplay = true;
        // Play starts with a free lock, whatever state it was left in.
        tapLocked_ = false;
    } else if (gameUI && gameUI->bottomToolbar) {
        gameUI->bottomToolbar->SetActive(false);
    }
}

UnmarkedDoorsManager::DoorPair* UnmarkedDoorsManager::GetDoorPairFromDoor(const engine::GameObject* door) {
    // Without this check a null door would equal the empty reference of a pair with an unset door,
    // and that pair would be returned.
    if (!door)
        return nullptr;
    for (DoorPair& pair : doorPairs)
        if (pair.door1.Get() == door || pair.door2.Get() == door)
            return &pair;
    return nullptr;
}

void UnmarkedDoorsManager::UpdateCounter(int newCount, int max) {
    if (collectedCounter)
        collectedCounter->SetText("Matched Doors\n" + std::to_string(newCount) + "/" + std::to_string(max));
}

// Counts flags rather than keeping a tally, so matching a pair that is already marked does not
// raise the score.
int UnmarkedDoorsManager::MatchedCount() const {
    int count = 0;
    for (const DoorPair& pair : doorPairs)
        count += pair.matched ? 1 : 0;
    return count;
}

void UnmarkedDoorsManager::ReleaseLockLater() {
    // SetTarget ties the call to this manager, which the captured raw `this` relies on.
    engine::Tweens::DelayedCall(kMissLock, [this] { tapLocked_ = false; }).SetTarget(this);
}

// Handles one tap, from lighting the glow to a match or a miss. The lock is taken here but not
// tested, so the caller has to ask IsTapLocked() first, as OnDoorTap does.
void UnmarkedDoorsManager::OnDoorTapped(engine::GameObject* door) {
    DoorPair* pair = GetDoorPairFromDoor(door);
    if (!pair) {
        engine::Log::Warning("The door " + (door ? door->name() : std::string("(none)")) +
                             " belongs to no pair; the tap is ignored.");
        return;
    }
    const bool isDoor1 = pair->door1.Get() == door;
    const engine::Ref<engine::GameObject>& glow = isDoor1 ? pair->door1Glow : pair->door2Glow;
    // A lit glow marks a door already chosen; returning here keeps a second tap on it from being
    // compared with itself, and leaves the lock untouched.
    if (glow && glow->activeSelf())
        return;

    // Shifts the last choice back by one. Tapping A1 and then A2 of the same pair gives previous =
    // none, clicked = A1, and then previous = A1, clicked = A2.
    if (clickedDoor)
        previousClickedDoor = clickedDoor;
    clickedDoor = door;
    tapLocked_ = true;
    SetActive(glow, true);

    // The tapped door belongs to `pair`, so it is enough to ask whether the previous door does
    // too. On the first tap of a round there is no previous door and this is false.
    const bool match =
        previousClickedDoor && (pair->door1 == previousClickedDoor || pair->door2 == previousClickedDoor);
    if (match) {
        // The lock stays taken on this path; the end of the sinking sequence in Match releases it.
        Match(*pair);
        return;
    }

    engine::Log::Message("Not a matching set");
    // Skipped on a first tap, which also logs the message above: its glow stays lit and
    // `clickedDoor` is kept for the comparison, and only the lock is timed.
    if (previousClickedDoor) {
        if (DoorPair* previous = GetDoorPairFromDoor(previousClickedDoor.Get())) {
            SetActive(previous->door1Glow, false);
            SetActive(previous->door2Glow, false);
        }
        SetActive(isDoor1 ? pair->door2Glow : pair->door1Glow, false);
        // `glow` is a reference into the pair, so the delayed call gets a copy of the Ref instead.
        // The tapped door stays lit for the 3 s of the lock, while the previous pair went dark at
        // once.
        engine::Ref<engine::GameObject> tappedGlow = glow;
        engine::Tweens::DelayedCall(kMissLock, [tappedGlow] {
            SetActive(tappedGlow, false);
        }).SetTarget(this);
        // Both choices are forgotten, so the next tap opens a new round instead of being compared
        // with a door of this miss.
        clickedDoor = nullptr;
        previousClickedDoor = nullptr;
    }
    ReleaseLockLater();
}

void UnmarkedDoorsManager::Match(DoorPair& pair) {
    // Set before the count so that this pair is included in it.
    pair.matched = true;
    const int matched = MatchedCount();
    const int total = static_cast<int>(doorPairs.size());
    UpdateCounter(matched, total);

    // Both portals go under the parent of the doors' ring, where the doors' sinking does not take them.
    engine::Transform* ring = pair.door1 ? pair.door1->transform().parent() : nullptr;
    engine::Transform* holder = ring ? ring->parent() : nullptr;
    for (const auto& portal : {pair.door1BanishPortal, pair.door2BanishPortal}) {
        if (!portal)
            continue;
        portal->SetActive(true);
        portal->transform().SetParent(holder, true);
    }

    // The callbacks run seconds later, so they take copies of these references; `pair` refers into
    // `doorPairs` and would dangle if the list were reallocated meanwhile.
    const engine::Ref<engine::GameObject> door1 = pair.door1;
    const engine::Ref<engine::GameObject> door2 = pair.door2;
    const engine::Ref<engine::GameObject> portal1 = pair.door1BanishPortal;
    const engine::Ref<engine::GameObject> portal2 = pair.door2BanishPortal;
    const engine::Ref<UnmarkedDoorsManager> self = this;
    engine::Tweens::DelayedCall(kSinkDelay, [=] {
        if (door1)
            engine::Tweens::MoveLocalY(door1->transform(), kSunkDepth, kSinkDuration);
        // The rest of the sequence hangs on door2's move, including the release of the lock;
        // door1's move has the same length and needs no follow-up of its own.
        if (!door2)
            return;
        // The move belongs to the door; what follows it belongs to this manager, hence `self`.
        engine::Tweens::MoveLocalY(door2->transform(), kSunkDepth, kSinkDuration).OnComplete([=] {
            if (!self)
                return;
            StopEmitting(portal1);
            StopEmitting(portal2);
            engine::Tweens::DelayedCall(kHideDelay, [=] {
                SetActive(door1, false);
                SetActive(door2, false);
                // Cleared together with the lock, so the next tap starts a round without a
                // previous door.
                self->clickedDoor = nullptr;
                self->previousClickedDoor = nullptr;
                self->tapLocked_ = false;
            }).SetTarget(self.Get());
        });
    }).SetTarget(this);

    engine::Log::Message(std::to_string(matched));
    engine::Log::Message(std::to_string(total));
    if (matched == total)
        engine::Tweens::DelayedCall(kCompleteDelay, [this] { GameCompleted(); }).SetTarget(this);
}

// Spreads one position per entry of `doors` evenly around the centre, or around the world origin
// without one. Angle 0 lies on the +x side and grows towards +z, at the centre's height: four
// doors with radius 5 around the origin give (5,0,0), (0,0,5), (-5,0,0) and (0,0,-5).
std::vector<engine::Vector3> UnmarkedDoorsManager::GetCirclePositions() const {
    std::vector<engine::Vector3> positions;
    // Also keeps the step below from dividing by zero.
    if (doors.empty())
        return positions;
    const engine::Vector3 c = center ? center->position() : engine::Vector3::Zero();
    const float step = 360.0f / static_cast<float>(doors.size());
    for (size_t i = 0; i < doors.size(); ++i) {
        const float a = step * static_cast<float>(i) * engine::Mathf::Deg2Rad;
        positions.emplace_back(c.x + engine::Mathf::Cos(a) * doorsRadius, c.y,
                               c.z + engine::Mathf::Sin(a) * doorsRadius);
    }
    return positions;
}

void UnmarkedDoorsManager::SetDoorPositions() {
    const std::vector<engine::Vector3> positions = GetCirclePositions();
    const engine::Vector3 c = center ? center->position() : engine::Vector3::Zero();
    for (size_t i = 0; i < doors.size() && i < positions.size(); ++i) {
        // An unset entry still uses up its position, so the circle shows a gap there and the other
        // doors keep their places.
        if (!doors[i])
            continue;
        engine::Transform& t = doors[i]->transform();
        // The position has to be set before LookAt, which turns the door from where it then
        // stands.
        t.SetPosition(positions[i]);
        t.LookAt(c, engine::Vector3::Up());
        engine::Vector3 euler = t.localEulerAngles();
        // Removes the tilt about the local x axis that facing the centre may leave relative to the
        // parent; the other two angles are kept.
        euler.x = 0;
        t.SetLocalEulerAngles(euler);
    }
}

} // namespace Tovik::Games
