/*
 * Keeps one loaded instance reachable through a static pointer and passes level changes to the
 * settings service.
 */
#include "core/settings/GraphicSettingsEditorService.h"

#include <stdexcept>

namespace fox::core {

void GraphicSettingsEditorService::Load() {
    if (!_SettingsService) throw std::logic_error("GraphicSettingsEditorService: no _SettingsService");
    // A later instance leaves the first in place.
    if (!_Instance) _Instance = this;
}

void GraphicSettingsEditorService::Unload() {
    // The instance is not kept past its service.
    if (_Instance == this) _Instance = nullptr;
}

void GraphicSettingsEditorService::SetGraphicLevel(std::int32_t level) {
    // GraphicsLevel is an applied setting, so the write alone would store the level without
    // announcing it.
    _SettingsService->SetValue("GraphicsLevel", level).ApplySettings();
}

}  // namespace fox::core

FOX_TYPE(fox::core::GraphicSettingsEditorService)
