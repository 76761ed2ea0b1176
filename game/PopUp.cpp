/*
 * Shows and hides the pop-up through its canvas group alone, so its object stays active
 * throughout. Awake finds the group and connects the close button to HidePopup; ShowPopup goes
 * through ShowPanel before it fills in the texts.
 */
#include "game/PopUp.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace Tovik::UI {

void PopUp::Register(engine::TypeRegistry& r) {
    r.Component<PopUp>("PopUp")
        .Field("titleText", &PopUp::titleText)
        .Field("bodyText", &PopUp::bodyText)
        .Field("closeButton", &PopUp::closeButton)
        .Method("ShowPopup", &PopUp::ShowPopup)
        .Method("ShowPanel", &PopUp::ShowPanel)
        .Method("HidePopup", &PopUp::HidePopup);
}

void PopUp::Awake() {
    // ShowPanel and HidePopup use this group without a check, so Awake must come first.
    cg = gameObject().GetComponent<engine::CanvasGroup>();
    if (closeButton)
        closeButton->onClick.AddListener(this, &PopUp::HidePopup);
}

void PopUp::ShowPopup(const std::string& title, const std::string& body) {
    ShowPanel();
    if (titleText)
        titleText->SetText(title);
    if (bodyText)
        bodyText->SetText(body);
}

void PopUp::ShowPanel() {
    cg->SetAlpha(1);
    cg->SetBlocksRaycasts(true);
}

void PopUp::HidePopup() {
    cg->SetAlpha(0);
    cg->SetBlocksRaycasts(false);
}

} // namespace Tovik::UI
