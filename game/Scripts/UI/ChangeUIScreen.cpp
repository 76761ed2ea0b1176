/*
 * Forwards a screen name from a content event to the UI manager, which must exist when the event
 * fires.
 */
#include "game/Scripts/UI/ChangeUIScreen.h"

#include "engine/core/TypeRegistry.h"
#include "game/Scripts/Managers/UIManager.h"

void ChangeUIScreen::Register(engine::TypeRegistry& r) {
    r.Component<ChangeUIScreen>("ChangeUIScreen").Method("ChangeScreen", &ChangeUIScreen::ChangeScreen);
}

void ChangeUIScreen::ChangeScreen(const std::string& screenName) {
    Tovik::UI::UIManager::instance->LoadPanelFromNameAndAddBreadcrumb(screenName);
}
