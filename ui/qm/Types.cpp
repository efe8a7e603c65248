// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/qm/IRegisteredPanel.h"
#include "ui/qm/MainCamera.h"
#include "ui/qm/UIWidget.h"

FOX_TYPE(fox::ui::qm::IInitializible)
FOX_TYPE(fox::ui::qm::IRegisteredPanel)
FOX_TYPE(fox::ui::qm::MainCamera)
FOX_TYPE(fox::ui::qm::UIWidget)
