// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/qm/IRegisteredPanel.h"

FOX_TYPE(fox::ui::qm::IInitializible)
FOX_TYPE(fox::ui::qm::IRegisteredPanel)
