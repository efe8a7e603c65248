// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "runtime/Object.h"
#include "ui/screen/BlockKeys.h"
#include "ui/screen/IBlockKey.h"
#include "ui/screen/ScreenSignals.h"

FOX_TYPE(fox::ui::BlockKey)
FOX_TYPE(fox::ui::IBlockKey)
FOX_TYPE(fox::ui::ItemCachingKey)
FOX_TYPE(fox::ui::ScreenBlackSignal)
FOX_TYPE(fox::ui::ScreenBlockSignal)
FOX_TYPE(fox::ui::UnitLoadingKey)
FOX_TYPE(fox::ui::WaitForAnimationBlockKey)
FOX_TYPE(fox::ui::WeaponLoadingKey)
