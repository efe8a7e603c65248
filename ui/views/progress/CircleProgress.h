#pragma once

#include "ui/views/ImageView.h"

namespace fox::ui {

// A radially filled image.
class CircleProgress : public ImageView {
    FOX_CLASS(CircleProgress, "CircleProgress", ImageView)
public:
    void SetProgress(float p) {
        if (_image) _image->set_fillAmount(p);
    }
};

}  // namespace fox::ui
