#pragma once

#include "core/settings/tools/GameSetting.h"

namespace fox::core::tools {

// Selected now, applied by the next load (SetAppliedValueRaw).
template <class T>
class ReloadSetting final : public TypedGameSetting<T> {
public:
    using TypedGameSetting<T>::TypedGameSetting;
};

}  // namespace fox::core::tools
