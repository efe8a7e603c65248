/*
 * Turns a button colour into the name its state is looked up by, and defines the runtime types of
 * the small button views.
 */
#include "ui/buttons/ButtonSmallViews.h"

namespace fox::ui {

std::string ButtonColorTypeName(ButtonColorType type) {
    switch (type) {
        case ButtonColorType::Default: return "Default";
        case ButtonColorType::Blue: return "Blue";
        case ButtonColorType::Green: return "Green";
        case ButtonColorType::Gold: return "Gold";
        case ButtonColorType::Gray: return "Gray";
        case ButtonColorType::Lock: return "Lock";
        case ButtonColorType::Red: return "Red";
    }
    // With no default case, compilers can warn when a new member lacks a name; a cast value of 9
    // falls through to "9".
    return std::to_string(static_cast<std::int32_t>(type));
}

FOX_BUTTON_WIDGET_VIEWS(FOX_TABLE_VIEW_TYPE)

}  // namespace fox::ui

FOX_TYPE(fox::ui::ButtonImageView)
FOX_TYPE(fox::ui::ButtonNameView)
FOX_TYPE(fox::ui::ButtonStandardNameView)
FOX_TYPE(fox::ui::ButtonWidgetView)
FOX_TYPE(fox::ui::ButtonTextView)
FOX_TYPE(fox::ui::ButtonGraphicsView)
