// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/canvas-manager/IRegisteredPanel.h"
#include "ui/canvas-manager/MainCamera.h"
#include "ui/canvas-manager/UIWidget.h"

FOX_TYPE(fox::ui::canvasmanager::IInitializible)
FOX_TYPE(fox::ui::canvasmanager::IRegisteredPanel)
FOX_TYPE(fox::ui::canvasmanager::MainCamera)
FOX_TYPE(fox::ui::canvasmanager::UIWidget)
