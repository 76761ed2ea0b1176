/*
 * Ties the button on this object to the UI manager while the component is enabled. OnEnable and
 * OnDisable add and remove the same listener, so repeated enabling does not stack presses.
 */
#include "game/Scripts/UI/ButtonChangeUIScreen.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Managers/UIManager.h"

void ButtonChangeUIScreen::Register(engine::TypeRegistry& r) {
    r.Component<ButtonChangeUIScreen>("ButtonChangeUIScreen")
        .Field("goBack", &ButtonChangeUIScreen::goBack)
        .Field("uiScreenName", &ButtonChangeUIScreen::uiScreenName);
}

void ButtonChangeUIScreen::OnEnable() {
    button = gameObject().GetComponent<engine::Button>();
    if (button)
        button->onClick.AddListener(this, &ButtonChangeUIScreen::OnPressed);
}

void ButtonChangeUIScreen::OnDisable() {
    if (button)
        button->onClick.RemoveListener(this, &ButtonChangeUIScreen::OnPressed);
}

void ButtonChangeUIScreen::OnPressed() {
    // goBack is read at each press and wins over uiScreenName. A UIManager must exist by then.
    if (goBack)
        Tovik::UI::UIManager::instance->GoBack();
    else
        Tovik::UI::UIManager::instance->LoadPanelFromNameAndAddBreadcrumb(uiScreenName);
}
