#pragma once
// The phantom bells: six bell ringers, two out at once, returned through the portal one by one (the
// shared game of BanishingGameManager.h). The bells themselves ring through BellRinging, bound by the
// content to the ringers' events.

#include "engine/core/Object.h"
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"

#include <vector>

namespace Tovik::Games {

class PhantomBellsManager : public BanishingGameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The bell ringers.
    std::vector<engine::Ref<Banishable>> bellRingers;
    /// Holds exactly the ringers: its number of children is the total a reset shows.
    engine::Ref<engine::Transform> shadowsContainer;

protected:
    std::vector<engine::Ref<Banishable>>& Creatures() override { return bellRingers; }
    int ReleaseAtStart() const override { return 2; }
    int ResetTotal() const override { return ChildCount(shadowsContainer); }
};

} // namespace Tovik::Games
