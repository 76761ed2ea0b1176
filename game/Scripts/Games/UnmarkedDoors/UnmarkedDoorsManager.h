#pragma once
// The unmarked doors memory game: doors in hidden pairs around the player. A tap shows a door's glow,
// the colour it shares with its twin only; two doors of one pair in a row open banish portals at both,
// sink them into the ground and hide them, and the counter "Matched Doors" goes up. Every pair matched
// completes the experience, 4 s after the last tap. One play phase (Game1), no time limit.
//
// The tap lock, beside the base's allowGameplay: each accepted tap takes it, and presses on doors are
// ignored while it is held. It is released 3 s after a tap that matches nothing, when a matched pair
// has been hidden (5.5 s after its second tap), and by continuing past the Game1 cards.
//
// Times from a tap (delayed calls on unscaled time, and the doors' moves; all of them end with this
// manager or with the door they move):
//   no match, first door of an attempt: the door keeps glowing; lock released at 3 s.
//   no match, second door: the first door's pair goes dark at once, so does the twin of the tapped
//                 door; the tapped door's glow goes out at 3 s, with the lock.
//   match:        portals open at once; at 2 s both doors sink to local height -3 in 1.5 s; when the
//                 second door is down the portals stop emitting, and 2 s later (5.5 s) both doors hide,
//                 the remembered taps clear and the lock is released. With every pair matched:
//                 GameCompleted at 4 s.

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/Games/GameManager.h"

#include <vector>

namespace engine {
class GameObject;
class Transform;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::Games {

class UnmarkedDoorsManager : public GameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// One hidden pair of doors.
    struct DoorPair {
        engine::Ref<engine::GameObject> door1;
        engine::Ref<engine::GameObject> door2;
        /// Shown while that door is selected; holds particle systems.
        engine::Ref<engine::GameObject> door1Glow;
        engine::Ref<engine::GameObject> door2Glow;
        /// Opened at that door when the pair is matched; holds particle systems.
        engine::Ref<engine::GameObject> door1BanishPortal;
        engine::Ref<engine::GameObject> door2BanishPortal;
        /// Start colour of every particle system of both glows.
        engine::Color doorGlowColor = engine::Color::White();
        bool matched = false;
    };

    /// Every pair; the counter's total.
    std::vector<DoorPair> doorPairs;
    /// Every door, for the layout command.
    std::vector<engine::Ref<engine::GameObject>> doors;
    /// Radius of the layout circle, metres.
    float doorsRadius = 2;
    /// Centre of the layout circle.
    engine::Ref<engine::Transform> center;
    /// The counter label: "Matched Doors\n<matched>/<pairs>".
    engine::Ref<engine::UiText> collectedCounter;
    /// The door of the last accepted tap; null when none is remembered.
    engine::Ref<engine::GameObject> clickedDoor;
    /// The door of the accepted tap before it.
    engine::Ref<engine::GameObject> previousClickedDoor;

    /// Base first, then the game's set-up: the continue listener, the counter at 0, and the pair
    /// colour given to every particle system of every glow (hidden glows included).
    void Activate() override;
    /// Base first, then the counter at 0; matched pairs, hidden doors and remembered taps stay.
    void OnReset() override;
    /// Logs "Game Over", records the completion, sets End and shows the end screen.
    void GameCompleted() override;

    /// The tap rule (see the top of this file); a door of no pair is ignored with a warning.
    void OnDoorTapped(engine::GameObject* door);
    /// The first pair whose door1 or door2 is `door`; null when none.
    DoorPair* GetDoorPairFromDoor(const engine::GameObject* door);
    void UpdateCounter(int newCount, int max);
    /// Listener of the GameUI's onInstructionsContinue: in Game1 the toolbar shows, play is allowed and
    /// the tap lock released; in the other phases the toolbar hides.
    void OnInstructionsContinue();
    /// One world position per entry of `doors` on the layout circle around `center`, at angles
    /// (360 / n) * i degrees from +x towards +z.
    std::vector<engine::Vector3> GetCirclePositions() const;
    /// Authoring aid ("Move Doors to Circle Positions"): each door at its circle position, facing
    /// `center` upright.
    void SetDoorPositions();

    /// Whether presses on doors are ignored now.
    bool IsTapLocked() const { return tapLocked_; }

private:
    int MatchedCount() const;
    void Match(DoorPair& pair);
    void ReleaseLockLater();

    bool tapLocked_ = false;
};

} // namespace Tovik::Games
