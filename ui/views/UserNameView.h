#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// A player's name.
class UserNameView : public StandardTextView {
    FOX_CLASS(UserNameView, "UserNameView", StandardTextView)
};

}  // namespace fox::ui
