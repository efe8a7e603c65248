// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/input/BackClickSignal.h"
#include "ui/input/TouchFeedbackController.h"

FOX_TYPE(fox::ui::BackClickSignal)
FOX_TYPE(fox::ui::TouchFeedbackController)
