#pragma once
// The shadow people: five shadows, three out at once, returned through the portal one by one (the
// shared game of BanishingGameManager.h). They show only in the camera's light (SpotlightReveal, bound
// by the content).

#include "engine/core/Object.h"
#include "game/Scripts/Games/Spirits/BanishingGameManager.h"

#include <vector>

namespace Tovik::Games {

class ShadowPeopleManager : public BanishingGameManager {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The shadows.
    std::vector<engine::Ref<Banishable>> shadows;
    /// Holds exactly the shadows: its number of children is the total a reset shows.
    engine::Ref<engine::Transform> shadowsContainer;

protected:
    std::vector<engine::Ref<Banishable>>& Creatures() override { return shadows; }
    int ReleaseAtStart() const override { return 3; }
    int ResetTotal() const override { return ChildCount(shadowsContainer); }
};

} // namespace Tovik::Games
