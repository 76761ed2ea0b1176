/*
 * Binds the card asset's text and button fields to string names in the type registry; the card is
 * plain data and has no behaviour here.
 */
#include "game/Scripts/Games/GameInstruction.h"

#include "engine/core/TypeRegistry.h"

namespace Tovik::DataAssets {

void GameInstruction::Register(engine::TypeRegistry& r) {
    r.Asset<GameInstruction>("GameInstruction")
        .Field("title", &GameInstruction::title)
        .Field("instructions", &GameInstruction::instructions)
        .Field("allowContinueButton", &GameInstruction::allowContinueButton)
        .Field("continueButtonText", &GameInstruction::continueButtonText);
}

} // namespace Tovik::DataAssets
