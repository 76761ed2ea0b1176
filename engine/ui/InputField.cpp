/*
 * Keeps the edited text in text_, passes typed and scripted characters through one filter, and
 * mirrors the result into the text component, the placeholder and a blinking caret. Edits call
 * ShowText before raising onValueChanged, so listeners find the display already up to date. The
 * caret is placed separately in LateUpdate, from the lines the text component itself reports.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetterOrDigit(char32_t c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

void InputField::Register(TypeRegistry& r) {
    r.Enum<ContentType>("InputField.ContentType")
        .Value("Standard", ContentType::Standard)
        .Value("IntegerNumber", ContentType::IntegerNumber)
        .Value("DecimalNumber", ContentType::DecimalNumber)
        .Value("Alphanumeric", ContentType::Alphanumeric)
        .Value("EmailAddress", ContentType::EmailAddress)
        .Value("Password", ContentType::Password);
    // "text" is bound to text_ itself, so a value written through the field skips the filter and
    // the event; OnEnable and Start bring it to the display.
    r.Component<InputField, Selectable>("InputField")
        .Field("text", &InputField::text_)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("readOnly", &InputField::readOnly)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Field("caretWidth", &InputField::caretWidth)
        .Field("caretBlinkRate", &InputField::caretBlinkRate)
        .Method("SetText", &InputField::SetText)
        .Method("SetTextWithoutNotify", &InputField::SetTextWithoutNotify)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

bool InputField::Accepts(char32_t c, const std::string& current) const {
    // The limit counts code points, not bytes, and `current` does not yet hold c: with a limit of
    // 3, the third character passes at count 2 and a fourth is refused.
    if (characterLimit > 0 && Utf8::Count(current) >= static_cast<size_t>(characterLimit))
        return false;
    // Control characters are refused for every content type, line breaks and tabs included, which
    // keeps filtered text on one line.
    if (c < 0x20 || c == 0x7F)
        return false;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return true;
    case ContentType::IntegerNumber:
        return IsDigit(c) || (c == '-' && current.empty());
    case ContentType::DecimalNumber:
        // Only the characters before c are looked at, so "1.2.3" is kept as "1.23", while a lone
        // "-" or "." stays and need not parse as a number.
        return IsDigit(c) || (c == '-' && current.empty()) ||
               (c == '.' && current.find('.') == std::string::npos);
    case ContentType::Alphanumeric:
        return IsAsciiLetterOrDigit(c);
    case ContentType::EmailAddress:
        if (c == '@')
            return current.find('@') == std::string::npos;
        // The range test must come before strchr, which converts its argument to char: U+0123
        // could otherwise be cut to 0x23 and match '#'. Zero, which would match the terminator,
        // was refused above.
        return IsAsciiLetterOrDigit(c) ||
               (c < 0x80 && std::strchr("!#$%&'*+-/=?^_`{|}~.", static_cast<int>(c)));
    }
    return false;
}

std::string InputField::Filtered(std::string_view text) const {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const char32_t c = Utf8::Next(text, i);
        // Judged against what was kept so far, not the input: "a-5" as an IntegerNumber gives
        // "-5", since the minus is the first character kept.
        if (Accepts(c, out))
            Utf8::Append(out, c);
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    const std::string before = text_;
    SetTextWithoutNotify(text);
    // Compared after filtering, so new text that filters down to the old one raises nothing.
    if (text_ != before)
        onValueChanged.Invoke(text_);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    text_ = Filtered(text);
    ShowText();
}

void InputField::Type(std::string_view characters) {
    for (size_t i = 0; i < characters.size();) {
        const char32_t c = Utf8::Next(characters, i);
        // Next has already advanced i, so skipping a refused character cannot stall the loop.
        if (!Accepts(c, text_))
            continue;
        Utf8::Append(text_, c);
        ShowText();
        // Raised inside the loop, so three accepted characters raise three events. Accepts rereads
        // text_ each time, so a listener that replaces the text affects what is accepted next.
        onValueChanged.Invoke(text_);
    }
}

void InputField::Backspace() {
    if (text_.empty())
        return;
    // Cuts a whole code point, so a multi-byte character leaves no stray bytes behind.
    text_.resize(text_.size() - Utf8::LastLength(text_));
    ShowText();
    onValueChanged.Invoke(text_);
}

void InputField::DeactivateInputField() {
    // Without this test, the call would clear a selection held by another control.
    if (IsSelected())
        PointerEvents::SetSelected(nullptr);
}

void InputField::ProcessKeyboard() {
    if (readOnly || !IsInteractable())
        return;
    // Order matters within a frame: backspace removes the last character even if it was just
    // typed, and return comes last so the edit ends with this frame's changes included.
    Type(Input::inputString());
    if (Input::GetKeyDown("backspace"))
        Backspace();
    if (Input::GetKeyDown("return") || Input::GetKeyDown("enter"))
        DeactivateInputField();
}

void InputField::OnSelect() {
    blinkStart_ = Time::UnscaledTimeAsDouble();
}

void InputField::OnDeselect() {
    onEndEdit.Invoke(text_);
}

void InputField::OnEnable() {
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // The caret sits under the text's object and is a component of its own, so disabling the field
    // does not hide it by itself.
    if (Image* c = caret_.Get())
        c->SetEnabled(false);
}

void InputField::Start() {
    ShowText();
}

void InputField::LateUpdate() {
    Selectable::LateUpdate();
    UpdateCaret();
}

void InputField::ShowText() {
    // One '*' per code point rather than per byte, so the mask shows the number of characters
    // typed.
    if (UiText* t = textComponent.Get())
        t->text = contentType == ContentType::Password ? std::string(Utf8::Count(text_), '*') : text_;
    if (Graphic* p = placeholder.Get())
        p->SetEnabled(text_.empty());
    // Restarting the blink puts the caret in its shown half, so it stays visible during steady
    // typing.
    blinkStart_ = Time::UnscaledTimeAsDouble();
}

Image* InputField::MakeCaret() {
    // Dereferenced unchecked: UpdateCaret calls this only after finding a text component.
    Transform& parent = textComponent->gameObject().transform();
    for (Transform* child : parent.children())
        if (child->gameObject().name() == "Caret")
            if (auto* image = child->gameObject().GetComponent<Image>())
                return image; // made before this field was copied
    GameObject* go = GameObject::Create("Caret");
    go->transform().SetParent(&parent, false);
    auto* image = go->AddComponent<Image>();
    // Graphics are raycast targets by default, and the bar would otherwise take presses over the
    // text.
    image->raycastTarget = false;
    auto* rt = go->GetComponent<RectTransform>();
    // Anchor and pivot on the upper-left corner let UpdateCaret write plain offsets from that
    // corner.
    rt->anchorMin = rt->anchorMax = Vector2(0, 1);
    rt->pivot = Vector2(0, 1);
    return image;
}

void InputField::UpdateCaret() {
    UiText* text = textComponent.Get();
    const bool typing = text && isFocused() && IsInteractable() && !readOnly;
    if (!typing) {
        if (Image* c = caret_.Get())
            c->SetEnabled(false);
        return;
    }
    if (!caret_)
        caret_ = MakeCaret();
    Image& c = *caret_;
    bool on = true;
    if (caretBlinkRate > 0) {
        // At 0.85 blinks a second the period is about 1.18 s, of which the first 0.59 s show the
        // caret.
        const double period = 1.0 / caretBlinkRate;
        const double into = std::fmod(Time::UnscaledTimeAsDouble() - blinkStart_, period);
        on = into < period / 2;
    }
    c.SetEnabled(on);
    c.color = text->color;

    // Where the text's drawing puts the end of its last line, in the text's rectangle from its
    // upper-left corner.
    const FontMetrics& metrics = FontMetrics::Default();
    const float size = static_cast<float>(text->fontSize);
    const Rect box = text->gameObject().GetComponent<RectTransform>()->rect();
    const std::vector<std::string> lines = text->Lines();
    const float lineHeight = metrics.LineHeight(size);
    const float step = lineHeight * text->lineSpacing;
    // Empty text counts as one line, which gives the caret a height and a place.
    const size_t count = lines.empty() ? 1 : lines.size();
    const float blockHeight = lineHeight + step * static_cast<float>(count - 1);
    const float lineWidth = lines.empty() ? 0 : metrics.MeasureWidth(lines.back(), size);
    // The line's start plus its width: in a box 200 wide, a line of 80 at fraction 0.5 starts at
    // 60 and puts the caret at 140.
    float x = (box.width - lineWidth) * AnchorFraction(text->alignment, 0) + lineWidth;
    // Keeps the bar inside the box when the line is too wide. The inner max matters because
    // std::clamp is undefined when its upper bound is below its lower one.
    x = std::clamp(x, 0.0f, std::max(0.0f, box.width - caretWidth));
    const float top = (box.height - blockHeight) * AnchorFraction(text->alignment, 1) +
                      step * static_cast<float>(count - 1);
    auto* rt = c.gameObject().GetComponent<RectTransform>();
    // `top` grows downwards while anchoredPosition grows upwards, hence the sign.
    rt->anchoredPosition = Vector2(x, -top);
    rt->sizeDelta = Vector2(caretWidth, lineHeight);
}

} // namespace engine
