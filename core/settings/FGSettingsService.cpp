/*
 * Builds a settings service that has no storage and is already loaded when returned.
 */
#include "core/settings/FGSettingsService.h"

namespace fox::core {

std::shared_ptr<FGSettingsService> FGSettingsService::Defaults() {
    auto service = std::make_shared<FGSettingsService>();
    service->Load();
    return service;
}

}  // namespace fox::core

FOX_TYPE(fox::core::FGSettingsService)
