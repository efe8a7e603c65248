/*
 * Colours an image from a list of palette entries by index.
 */
#include "ui/views/ImageColorChooserView.h"

#include <string>

#include "core/logging/ConsoleLog.h"

namespace fox::ui {

void ImageColorChooserView::SetColor(int index) {
    // With three colours, 0 to 2 pass, while 3 and -1 are logged.
    if (index < 0 || static_cast<std::size_t>(index) >= _Colors.size()) {
        core::ConsoleLog::LogWarning("Don't have index " + std::to_string(index) + " in list", this);
        return;
    }
    if (_image) _image->set_color(PalleteColor::ToColor(_Colors[static_cast<std::size_t>(index)]));
}

}  // namespace fox::ui

FOX_TYPE(fox::ui::ImageColorChooserView)
