#include "game/Scripts/Games/Spirits/WitchfinderManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/Scripts/Games/Banishable.h"

namespace Tovik::Games {

namespace {
constexpr int kSoulsAtStart = 3;
constexpr float kWitchhunterBanishDelay = 2; // unscaled seconds from the last soul's arrival
} // namespace

void WitchfinderManager::Register(engine::TypeRegistry& r) {
    r.Component<WitchfinderManager, BanishingGameManager>("WitchfinderManager")
        .Field("banishableAI", &WitchfinderManager::banishableAI)
        .Field("witchhunter", &WitchfinderManager::witchhunter)
        .Field("aiContainer", &WitchfinderManager::aiContainer)
        .Method("StartAI", &WitchfinderManager::StartAI);
}

void WitchfinderManager::StartAI() {
    for (int i = 0; i < kSoulsAtStart; ++i)
        ReleaseCreature();
}

void WitchfinderManager::OnAllArrived() {
    // Once per game: the witchhunter's own arrival comes back here with every soul still counted, and
    // a second Banish would start its flight (and its OnBanishStart) again from where it was hidden.
    if (witchhunterSequenceStarted_)
        return;
    witchhunterSequenceStarted_ = true;
    if (!witchhunter) {
        engine::Log::Warning("The witchfinder has no witchhunter to follow the souls.");
        return;
    }
    if (auto* animator = witchhunter->gameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("banished");
    const engine::Ref<Banishable> hunter = witchhunter;
    engine::Tweens::DelayedCall(kWitchhunterBanishDelay, [hunter] {
        if (hunter)
            hunter->Banish();
    }).SetTarget(this);
}

} // namespace Tovik::Games
