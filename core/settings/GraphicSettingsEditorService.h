#pragma once

#include <cstdint>
#include <memory>

#include "core/contexts/CoreContextService.h"
#include "core/settings/FGSettingsService.h"

namespace fox::core {

// The graphics level editor of developer builds: the first instance that loads is Instance, and
// SetGraphicLevel writes the level and applies the settings at once. No start-up list binds it.
class GraphicSettingsEditorService final : public CoreContextService {
    FOX_CLASS(GraphicSettingsEditorService, "Features.Settings.GraphicSettingsEditorService",
              CoreContextService)
    FOX_DEPENDENCIES(GraphicSettingsEditorService, FOX_DEPENDENCY(_SettingsService))

public:
    static GraphicSettingsEditorService* Instance() { return _Instance; }

    void Load() override;
    void Unload() override;
    void SetGraphicLevel(std::int32_t level);

private:
    static inline GraphicSettingsEditorService* _Instance = nullptr;

    std::shared_ptr<FGSettingsService> _SettingsService;
};

}  // namespace fox::core
