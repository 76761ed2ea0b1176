/*
 * Passes one type registry to the Register function of each component class of the progress
 * screen; a further class needs its include and its call here.
 */
#include "game/Scripts/UI/Progress/ProgressFolder.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/UI/Progress/DevMenu.h"
#include "game/Scripts/UI/Progress/ExperienceCard.h"
#include "game/Scripts/UI/Progress/ExperienceSelectScreen.h"
#include "game/Scripts/UI/Progress/ProgressScreenUI.h"

void RegisterProgressFolder(engine::TypeRegistry& registry) {
    ProgressScreenUI::Register(registry);
    ExperienceCard::Register(registry);
    DevMenu::Register(registry);
    Tovik::UI::ExperienceSelectScreen::Register(registry);
}
