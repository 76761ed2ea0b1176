#pragma once
// One instruction card of a game, as a data asset: GameUI shows the cards of the current phase in
// order.

#include "engine/core/DataAsset.h"

#include <string>

namespace engine {
class TypeRegistry;
}

namespace Tovik::DataAssets {

class GameInstruction : public engine::DataAsset {
public:
    static void Register(engine::TypeRegistry& registry);

    /// The card's title.
    std::string title;
    /// The card's body; '\n' starts a new line.
    std::string instructions;
    /// Whether the card shows its continue button; also whether the help button may show while this is
    /// the current card. A card without one is left by something else (the scan stage's Begin button).
    bool allowContinueButton = false;
    /// The continue button's label.
    std::string continueButtonText = "Continue";
};

} // namespace Tovik::DataAssets
