#pragma once

#include "engine/resources/ScriptableObject.h"

namespace fox::core {

// The base of every tuning record: a data asset that designers fill in, loaded once by
// SettingsGameService and never changed at run time.
class Settings : public engine::ScriptableObject {
    FOX_CLASS(Settings, "FG.Core.Settings.Settings", engine::ScriptableObject)

protected:
    Settings() = default;
};

}  // namespace fox::core
