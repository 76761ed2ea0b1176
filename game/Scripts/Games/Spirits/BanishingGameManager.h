#pragma once
// The shared game of the spirit-banishing experiences: a set of creatures placed in the content is
// hidden when the game starts, a few come out at a time, and each arrival at the banish portal raises
// the counter and brings one more out; when every creature has arrived the game ends.
//
// Order of events:
//   Activate (first enable) -> base registration and portal hook; the continue step listens to the
//                   GameUI; every creature of the set is hidden; the counter reads 0 of the set's size;
//                   `ReleaseAtStart()` creatures are released.
//   arrival      -> OnBanishCompleted: the counter reads the number of arrived (`banished`) creatures
//                   of the set's size; with every one arrived OnAllArrived (by default GameCompleted),
//                   else one more creature is released.
//   continue     -> the toolbar shows in Game1 and hides in the other phases.
//   OnReset      -> the base reset, then the counter at 0 of `ResetTotal()`. Creatures are not hidden
//                   again and arrived ones stay counted, so the next arrival shows the true count.
//
// Release: one creature chosen uniformly among those whose object is inactive and that have not
// arrived; none when there is none. A creature is therefore released at most once.

#include "engine/core/Object.h"
#include "game/Scripts/Games/GameManager.h"

#include <string>
#include <vector>

namespace engine {
class Transform;
class TypeRegistry;
class UiText;
} // namespace engine

namespace Tovik::Games {

class Banishable;

class BanishingGameManager : public GameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The counter on screen: the label line above "<arrived>/<total>".
    engine::Ref<engine::UiText> collectedCounter;

    void Activate() override;
    void OnBanishCompleted() override;
    void OnReset() override;
    /// Records the completion (base), then End and the end screen.
    void GameCompleted() override;

    /// Activates one hidden creature that has not arrived, chosen uniformly; nothing when none is left.
    void ReleaseCreature();
    /// How many creatures of the set have arrived at the portal.
    int ArrivedCount() const;
    /// Writes the counter as the label line above "<count>/<total>".
    void UpdateCounter(int count, int total);
    /// The continue step, a listener of GameUI::onInstructionsContinue: the toolbar shows in Game1 and
    /// hides in every other phase.
    void OnInstructionsContinue();

protected:
    /// The creatures of the game, as the content lists them (entries may be unset).
    virtual std::vector<engine::Ref<Banishable>>& Creatures() = 0;
    /// How many creatures come out when the game starts.
    virtual int ReleaseAtStart() const = 0;
    /// The total a reset shows: the number of children of `container`, 0 without one.
    virtual int ResetTotal() const = 0;
    /// Called at the arrival that completes the set; completes the game unless a game says otherwise.
    virtual void OnAllArrived() { GameCompleted(); }
    /// The label line of the counter.
    virtual std::string CounterLabel() const { return "Lost souls returned"; }

    static int ChildCount(const engine::Ref<engine::Transform>& container);
};

} // namespace Tovik::Games
