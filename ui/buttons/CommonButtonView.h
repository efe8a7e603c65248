#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/StateView.h"
#include "core/ui/StatesContainer.h"
#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/buttons/ButtonSmallViews.h"
#include "ui/palette/PalleteColor.h"
#include "ui/views/GraphicColor.h"
#include "ui/widgets/ViewExtensions.h"

namespace fox::ui {

// A button's states: showing a state also tints its icon with that state's palette colour.
class ButtonStatesContainer : public core::StatesContainer {
    FOX_CLASS(ButtonStatesContainer, "UI.Buttons.ButtonStatesContainer", core::StatesContainer)
public:
    struct IconColorContainer {
        explicit IconColorContainer(core::StateView* view = nullptr)
            : View(view), Color(std::make_shared<PalleteColor>()) {}
        engine::Ref<core::StateView> View;
        std::shared_ptr<PalleteColor> Color;
    };

    engine::Ref<ui::GraphicColor> _GraphicColor;
    engine::Ref<engine::Image> _Icon;
    std::vector<IconColorContainer> _IconColorAcc;

    void RemapReferences(const engine::ObjectRemap& remap) override;

protected:
    void AdditionalAction(core::StateView* view, bool isActive) override;
};

class ButtonTextStatesContainer final : public core::StatesContainer {
    FOX_CLASS(ButtonTextStatesContainer, "UI.Buttons.ButtonTextStatesContainer", core::StatesContainer)
};

// A button's icon tinted by colour type.
class ButtonIcoColorView final : public core::View {
    FOX_CLASS(ButtonIcoColorView, "UI.Buttons.ButtonIcoColorView", core::View)
public:
    struct IconColorContainer {
        ButtonColorType ColorType = ButtonColorType::Default;
        std::shared_ptr<PalleteColor> Color;
    };

    engine::Ref<engine::Image> _Icon;
    std::vector<IconColorContainer> _IconColorAcc;

    // The first entry of that type colours the icon; without one the colour stays.
    void SetColor(ButtonColorType type);
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(_Icon); }
};

// The menu's standard button (the end screens use it too). The last look applied stays readable.
class CommonButtonView : public core::ViewsContainer {
    FOX_CLASS(CommonButtonView, "UI.Buttons.CommonButtonView", core::ViewsContainer)
public:
    struct ButtonIconType {
        ui::ButtonType Type = ui::ButtonType::Accept;
        engine::Ref<engine::Sprite> Sprite;
        float Rotation = 0.0f;
    };

    engine::Ref<ButtonStatesContainer> _StateContainer;
    engine::Ref<ButtonIcoColorView> _IcoColorView;
    engine::Ref<engine::Text> _Text;
    engine::Ref<ui::CurrencyWidgetView> _CurrencyWidgetView;
    engine::Ref<engine::Button> _Button;
    engine::Ref<engine::Canvas> _Blur;
    engine::Ref<engine::Image> _Ico;
    std::vector<ButtonIconType> _ButtonTypeAcc;

    engine::Button* Button() const { return _Button.get(); }

    void SetBlurState(bool state);
    // Shown in upper case.
    void SetText(const std::string& text);
    // The states named after `colorType`; `text`, when given, goes to each shown state's caption. An
    // icon colour of Default takes the button's colour.
    void SetState(ButtonColorType colorType, ButtonColorType icoColorType,
                  const std::optional<std::string>& text = std::nullopt);
    void SetIcoByType(ui::ButtonType type);
    void SetCurrency(std::int32_t currencyType, std::int32_t currencyAmount, bool isNotEnoughCurrency,
                     const std::string& iconPath);

    // What was last asked for (an icon without an entry included).
    ButtonColorType State = ButtonColorType::Default;
    ButtonColorType IconColor = ButtonColorType::Default;
    std::optional<ui::ButtonType> Icon;
    std::string Text;

    void RemapReferences(const engine::ObjectRemap& remap) override;
};

// A button's kind next to its view.
class CommonButtonDataView final : public core::View {
    FOX_CLASS(CommonButtonDataView, "UI.Buttons.CommonButtonDataView", core::View)
public:
    ui::ButtonType ButtonType = ui::ButtonType::Accept;
    engine::Ref<CommonButtonView> ButtonView;

    // The button view on the same object.
    void OnValidate() override {
        ButtonView = engine::Ref<CommonButtonView>(GetComponent<CommonButtonView>());
    }
    void RemapReferences(const engine::ObjectRemap& remap) override { remap(ButtonView); }
};

}  // namespace fox::ui
