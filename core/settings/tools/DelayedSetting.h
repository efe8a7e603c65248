#pragma once

#include "core/settings/tools/GameSetting.h"

namespace fox::core::tools {

// Selected now, applied only by ApplyValue.
template <class T>
class DelayedSetting final : public TypedGameSetting<T> {
public:
    using TypedGameSetting<T>::TypedGameSetting;
};

}  // namespace fox::core::tools
