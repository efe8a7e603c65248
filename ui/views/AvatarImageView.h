#pragma once

#include "ui/views/ImageView.h"

namespace fox::ui {

// A player's avatar image.
class AvatarImageView : public ImageView {
    FOX_CLASS(AvatarImageView, "AvatarImageView", ImageView)
};

}  // namespace fox::ui
