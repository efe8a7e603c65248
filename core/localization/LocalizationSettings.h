#pragma once

#include "engine/app/Application.h"
#include "runtime/Object.h"

namespace fox::core {

// Localization settings that the first scene's initializer registers in the container.
class LocalizationSettings : public rt::Object {
    FOX_CLASS(LocalizationSettings, "CorvidLib.Localization.LocalizationSettings", rt::Object)
public:
    engine::SystemLanguage TestLanguage = engine::SystemLanguage::English;
    bool UseTestLanguage = false;
};

}  // namespace fox::core
