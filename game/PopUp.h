#pragma once
// A stand-alone pop-up with a title, a body and a close button, shown and hidden by fading its canvas
// group. Its operations are bound from the content.

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class Button;
class CanvasGroup;
class UiText;
} // namespace engine

namespace Tovik::UI {

class PopUp : public engine::Behaviour {
public:
    static void Register(engine::TypeRegistry& registry);

    /// Nothing sets it; kept for the content that names it.
    static inline engine::Ref<PopUp> instance;

    /// The canvas group on this object, found when the pop-up wakes.
    engine::Ref<engine::CanvasGroup> cg;
    engine::Ref<engine::UiText> titleText;
    engine::Ref<engine::UiText> bodyText;
    engine::Ref<engine::Button> closeButton;

    void Awake() override;

    /// Shows the pop-up with these texts.
    void ShowPopup(const std::string& title, const std::string& body);
    /// Opacity 1, blocks pointer input.
    void ShowPanel();
    /// Opacity 0, lets pointer input through.
    void HidePopup();
};

} // namespace Tovik::UI
