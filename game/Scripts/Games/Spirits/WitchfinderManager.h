#pragma once
// The witchfinder: six lost souls, none out until StartAI (bound by the content to the end of the
// Game1 cards) releases three, returned through the portal one by one (the shared game of
// BanishingGameManager.h). When the last soul arrives the witchhunter follows them: its animator's
// trigger "banished" at once, its Banish 2 s later (unscaled, a delayed call that ends with this
// manager). That sequence runs once per game: the witchhunter's own arrival, reported by the portal
// like any other, finds it done. The game's completion is the content's (the witchhunter's OnBanish).

#include "engine/core/Object.h"
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"

#include <vector>

namespace Tovik::Games {

class WitchfinderManager : public BanishingGameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The souls.
    std::vector<engine::Ref<Banishable>> banishableAI;
    /// Follows the souls into the portal; not one of the set.
    engine::Ref<Banishable> witchhunter;
    /// Holds exactly the souls (not the witchhunter): its number of children is the total a reset
    /// shows.
    engine::Ref<engine::Transform> aiContainer;

    /// Releases three souls.
    void StartAI();
    /// Whether the witchhunter sequence has started.
    bool WitchhunterSequenceStarted() const { return witchhunterSequenceStarted_; }

protected:
    std::vector<engine::Ref<Banishable>>& Creatures() override { return banishableAI; }
    int ReleaseAtStart() const override { return 0; }
    int ResetTotal() const override { return ChildCount(aiContainer); }
    void OnAllArrived() override;

private:
    bool witchhunterSequenceStarted_ = false;
};

} // namespace Tovik::Games
