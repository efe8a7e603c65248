#pragma once

#include <memory>
#include <vector>

#include "ui/palette/PalleteColor.h"
#include "ui/views/ImageView.h"

namespace fox::ui {

// An image that takes one of a list of palette colours by index.
class ImageColorChooserView : public ImageView {
    FOX_CLASS(ImageColorChooserView, "ImageColorChooserView", ImageView)
public:
    std::vector<std::shared_ptr<PalleteColor>> _Colors;

    // An index outside the list is logged and changes nothing.
    void SetColor(int index);
};

}  // namespace fox::ui
