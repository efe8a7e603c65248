// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/post-process/FGGamePostProcessController.h"

FOX_TYPE(fox::ui::FGGamePostProcessController)
