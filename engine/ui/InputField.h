#pragma once
// A single-line text input field. Pressing it selects it, which focuses it: while it is the current
// selection and interactable, the characters typed each frame are appended, the "backspace" key
// removes the last character and "return" or "enter" ends the edit (deselecting it). Each change made
// by typing or SetText raises onValueChanged with the whole new text; losing the selection raises
// onEndEdit. Characters the content type does not accept, and those beyond characterLimit (when above
// 0), are dropped. The text is shown through textComponent (masked with '*' for passwords); the
// placeholder graphic is enabled exactly while the text is empty.
//
// The caret: while the field takes typing (selected, interactable, not read-only) a bar of the text's
// colour, caretWidth wide and one line high, stands after the last character shown, where the text's
// alignment puts it (at the alignment's edge or centre when the text is empty). It blinks
// caretBlinkRate times a second in unscaled time, shown for the first half of each blink, and starts a
// blink afresh at every change and when the field is selected. It is an Image on the child "Caret" of
// the text's object, made when first needed, so the window draws it as it draws any image.

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiText.h"

#include <string>
#include <string_view>

namespace engine {

class TypeRegistry;

class InputField : public Selectable {
public:
    static void Register(TypeRegistry& registry);

    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password };

    ContentType contentType = ContentType::Standard;
    /// Most code points kept; 0 for no limit.
    int characterLimit = 0;
    /// Typing does nothing while set.
    bool readOnly = false;
    /// Shows the text; may be null.
    Ref<UiText> textComponent;
    /// Shown while the text is empty; may be null.
    Ref<Graphic> placeholder;
    /// Raised with the new text at each change.
    Event<std::string> onValueChanged;
    /// Raised with the text when the field loses the selection.
    Event<std::string> onEndEdit;
    /// Canvas units.
    float caretWidth = 4;
    /// Blinks a second; 0 keeps the caret on.
    float caretBlinkRate = 0.85f;

    const std::string& text() const { return text_; }
    /// Replaces the text (filtered by content type and limit), raising onValueChanged when it changed.
    void SetText(const std::string& text);
    /// The same without the event.
    void SetTextWithoutNotify(const std::string& text);
    /// Appends `characters` (UTF-8) one code point at a time as typing does, raising onValueChanged
    /// for each one kept. Works without the selection; for scripts and tests.
    void Type(std::string_view characters);
    /// Removes the last character, raising onValueChanged when there was one.
    void Backspace();
    /// Whether it is selected (and so receives typing).
    bool isFocused() const { return IsSelected(); }
    /// Selects it.
    void ActivateInputField() { Select(); }
    /// Clears the selection when it holds this field.
    void DeactivateInputField();

    /// Applies this frame's typing; called by the pointer routing for the selected field.
    void ProcessKeyboard();
    /// The caret's image; null until the field first took typing (or without a textComponent).
    Image* caret() const { return caret_.Get(); }

    unsigned HandledPointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    /// Tints by state (Selectable), then places and blinks the caret.
    void LateUpdate() override;

private:
    bool Accepts(char32_t c, const std::string& current) const;
    std::string Filtered(std::string_view text) const;
    void ShowText();
    void UpdateCaret();
    Image* MakeCaret();

    std::string text_;
    Ref<Image> caret_;
    double blinkStart_ = 0; // unscaled seconds
};

} // namespace engine
