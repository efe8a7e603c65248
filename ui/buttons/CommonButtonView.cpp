/*
 * Applies a look to the standard button. SetState hands the colour's name to the state container
 * and a colour type to the icon view, while the caption, icon sprite, blur and price are each set
 * by their own call. The container in turn tints its own icon through AdditionalAction. The parts
 * are optional references checked before use, so a button lacking one skips that part of the look.
 */
#include "ui/buttons/CommonButtonView.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"

namespace fox::ui {

void ButtonStatesContainer::AdditionalAction(core::StateView* view, bool isActive) {
    // Only the state being shown may tint; a state being hidden would otherwise overwrite the
    // colour of its successor.
    if (!isActive) return;
    for (const auto& entry : _IconColorAcc) {
        if (entry.View.get() != view) continue;
        if (auto* icon = _Icon.get()) icon->set_color(PalleteColor::ToColor(entry.Color));
        return;
    }
}

void ButtonStatesContainer::RemapReferences(const engine::ObjectRemap& remap) {
    core::StatesContainer::RemapReferences(remap);
    remap(_GraphicColor);
    remap(_Icon);
    // AdditionalAction compares these references by pointer, so they have to follow the same remap
    // as the states themselves.
    for (auto& entry : _IconColorAcc) remap(entry.View);
}

void ButtonIcoColorView::SetColor(ButtonColorType type) {
    for (const auto& entry : _IconColorAcc) {
        if (entry.ColorType != type) continue;
        if (auto* icon = _Icon.get()) icon->set_color(PalleteColor::ToColor(entry.Color));
        return;
    }
}

void CommonButtonView::SetBlurState(bool state) {
    if (auto* blur = _Blur.get()) blur->set_enabled(state);
}

void CommonButtonView::SetText(const std::string& text) {
    std::string upper = text;
    // Taking unsigned char matters: std::toupper is undefined for the negative values a plain char
    // can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // Copied before the label takes the string by move, so Text keeps the upper-case form.
    Text = upper;
    if (auto* label = _Text.get()) label->set_text(std::move(upper));
}

void CommonButtonView::SetState(ButtonColorType colorType, ButtonColorType icoColorType,
                                const std::optional<std::string>& text) {
    State = colorType;
    IconColor = icoColorType;
    if (auto* states = _StateContainer.get()) {
        // The callback puts the caption into the state's ButtonStandardNameView; without a text
        // the existing captions stay.
        states->SetState(ButtonColorTypeName(colorType), [&text](core::ViewsContainer* view) {
            if (!text || !view) return;
            if (auto* name = view->GetView<ButtonStandardNameView>()) name->set_Text(*text);
        });
    }
    // Blue with a Default icon colour asks for Blue, Blue with Red asks for Red.
    if (auto* icon = _IcoColorView.get())
        icon->SetColor(icoColorType == ButtonColorType::Default ? colorType : icoColorType);
}

void CommonButtonView::SetIcoByType(ui::ButtonType type) {
    Icon = type;
    const auto match = std::find_if(_ButtonTypeAcc.begin(), _ButtonTypeAcc.end(),
                                    [type](const ButtonIconType& entry) { return entry.Type == type; });
    // The first matching entry wins; without one the previous sprite and rotation stay on the
    // button.
    if (match == _ButtonTypeAcc.end()) return;
    if (auto* ico = _Ico.get()) {
        ico->set_sprite(match->Sprite.get());
        // 180 about the vertical axis mirrors the icon.
        ico->transform()->set_localRotation(engine::Quaternion::Euler(0.0f, match->Rotation, 0.0f));
    }
}

void CommonButtonView::SetCurrency(std::int32_t currencyType, std::int32_t currencyAmount,
                                   bool isNotEnoughCurrency, const std::string& iconPath) {
    auto* widget = _CurrencyWidgetView.get();
    if (!widget) return;
    // A price of 0 or less hides the widget and skips filling it in. The last argument below is
    // inverted: it is true when the player has enough.
    const bool shown = currencyAmount > 0;
    widget->gameObject()->SetActive(shown);
    if (shown)
        ViewExtensions::ProcessPriceByType(widget, currencyType, currencyAmount, iconPath,
                                           !isNotEnoughCurrency);
}

void CommonButtonView::RemapReferences(const engine::ObjectRemap& remap) {
    core::ViewsContainer::RemapReferences(remap);
    remap(_StateContainer);
    remap(_IcoColorView);
    remap(_Text);
    remap(_CurrencyWidgetView);
    remap(_Button);
    remap(_Blur);
    remap(_Ico);
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ButtonStatesContainer)
FOX_TYPE(fox::ui::ButtonTextStatesContainer)
FOX_TYPE(fox::ui::ButtonIcoColorView)
FOX_TYPE(fox::ui::CommonButtonView)
FOX_TYPE(fox::ui::CommonButtonDataView)
