/*
 * Fills a TypeRegistry with the interface's types by calling each type's own registration in a
 * fixed order, after the input module's. The sequence of calls is the only thing that keeps a base
 * ahead of its derived types, so a new type belongs below the base it names.
 */
#include "engine/ui/UiModule.h"

#include "engine/input/InputModule.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiText.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    RegisterInputTypes(registry);
    // Records and enums first, then bases before the types derived from them.
    Rect::Register(registry);
    RectOffset::Register(registry);
    // Comes before UiText, whose registered alignment field is of this enum type.
    RegisterTextAnchor(registry);
    RectTransform::Register(registry);
    UiBehaviour::Register(registry);
    Canvas::Register(registry);
    CanvasScaler::Register(registry);
    CanvasGroup::Register(registry);
    // UiText names Graphic as its base when it registers, so this call has to stay above it.
    Graphic::Register(registry);
    Image::Register(registry);
    RawImage::Register(registry);
    UiText::Register(registry);
    RectMask::Register(registry);
    LayoutElement::Register(registry);
    LayoutGroup::Register(registry);
    // The middle of a chain: VerticalLayoutGroup registers with this type as its base.
    LinearLayoutGroup::Register(registry);
    HorizontalLayoutGroup::Register(registry);
    VerticalLayoutGroup::Register(registry);
    GridLayoutGroup::Register(registry);
    ContentSizeFitter::Register(registry);
    RatioFitter::Register(registry);
    // Toggle's registration names Selectable, so moving this call below it would break the order.
    Selectable::Register(registry);
    Button::Register(registry);
    Toggle::Register(registry);
    Slider::Register(registry);
    InputField::Register(registry);
    ScrollRect::Register(registry);
}

} // namespace engine
