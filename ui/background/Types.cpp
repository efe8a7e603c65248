// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/background/IBlurPostProcess.h"
#include "ui/background/ScreenSpaceUVUpdater.h"
#include "ui/background/UIBackgroundSignals.h"

FOX_TYPE(fox::ui::IBlurPostProcess)
FOX_TYPE(fox::ui::ScreenSpaceUVUpdater)
FOX_TYPE(fox::ui::UIBackgroundRequestTextureUpdateSignal)
FOX_TYPE(fox::ui::UIBackgroundTextureUpdatedSignal)
FOX_TYPE(fox::ui::UIBackgroundUpdateIntentSignal)
