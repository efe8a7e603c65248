// The types of this folder's classes that have no .cpp of their own (runtime/README.md).

#include "battle/input/ClickSignalListeners.h"
#include "battle/input/InputSignals.h"
#include "runtime/Object.h"

FOX_TYPE(fox::battle::input::ChangeMVISignal)
FOX_TYPE(fox::battle::input::ChangeSensitivitySignal)
FOX_TYPE(fox::battle::input::LobbyPointerDownSignal)
FOX_TYPE(fox::battle::input::MeleeClickSignalListener)
FOX_TYPE(fox::battle::input::TouchInputChangedSignal)
