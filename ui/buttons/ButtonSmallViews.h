#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/ui/View.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/scene/ObjectRemap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/views/GraphicsView.h"
#include "ui/views/ImageView.h"
#include "ui/views/StandardTextView.h"
#include "ui/views/TextView.h"
#include "ui/views/ViewTable.h"

namespace fox::ui {

// The colour looks of the menu's standard button; a state container names its states after them.
enum class ButtonColorType : std::int32_t {
    Default = 0,
    Blue = 1,
    Green = 2,
    Gold = 3,
    Gray = 4,
    Lock = 5,
    Red = 6
};

// What a standard button is for: picks its icon.
enum class ButtonType : std::int32_t {
    Accept = 0,
    Cancel = 1,
    Arsenal = 2,
    Shop = 3,
    Lock = 4,
    Next = 5,
    Claim = 6,
    Exit = 7,
    Buy = 8,
    Save = 9,
    Reset = 10,
    Customize = 11,
    Leave = 12,
    Proceed = 13,
    Settings = 14,
};

// The member's name ("Default", "Blue", ...); a value outside the enumeration gives its number.
std::string ButtonColorTypeName(ButtonColorType type);

// The parts of a button found by type.
class ButtonImageView final : public ImageView {
    FOX_CLASS(ButtonImageView, "UI.Buttons.ButtonImageView", ImageView)
};
class ButtonNameView final : public TextView {
    FOX_CLASS(ButtonNameView, "UI.Buttons.ButtonNameView", TextView)
};
class ButtonStandardNameView final : public StandardTextView {
    FOX_CLASS(ButtonStandardNameView, "UI.Buttons.ButtonStandardNameView", StandardTextView)
};
class ButtonWidgetView : public core::ViewsContainer {
    FOX_CLASS(ButtonWidgetView, "UI.Buttons.ButtonWidgetView", core::ViewsContainer)
};

// A button with its caption.
class ButtonTextView final : public core::View {
    FOX_CLASS(ButtonTextView, "UI.Buttons.ButtonTextView", core::View)
public:
    engine::Ref<engine::Text> ButtonText;
    engine::Ref<engine::Button> Button;

    void RemapReferences(const engine::ObjectRemap& remap) override {
        remap(ButtonText);
        remap(Button);
    }
};

// A button's graphic coloured from the palette keys under its prefix.
class ButtonGraphicsView final : public GraphicsView {
    FOX_CLASS(ButtonGraphicsView, "UI.Buttons.ButtonGraphicsView", GraphicsView)
public:
    std::string _PalletColorPrefix = "Button/";

    const std::string& PalletColorPrefix() const { return _PalletColorPrefix; }
};

// The button widgets typed for one screen: X(class, base, full name).
#define FOX_BUTTON_WIDGET_VIEWS(X)                                      \
    X(EquipButtonWidgetView, ButtonWidgetView, "EquipButtonWidgetView") \
    X(UpgradeButtonWidgetView, ButtonWidgetView, "UpgradeButtonWidgetView")

FOX_BUTTON_WIDGET_VIEWS(FOX_TABLE_VIEW_DECLARE)

}  // namespace fox::ui
