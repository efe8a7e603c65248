#pragma once

#include "ui/views/StandardTextView.h"

namespace fox::ui {

// The league score before the match.
class ExperienceCountView : public StandardTextView {
    FOX_CLASS(ExperienceCountView, "ExperienceCountView", StandardTextView)
};

}  // namespace fox::ui
