#pragma once

#include <memory>
#include <vector>

#include "core/settings/FGSettingsService.h"
#include "engine/core/Ref.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/ObjectRemap.h"
#include "runtime/ScopedSubscription.h"
#include "ui/views/GraphicsLevelRoot.h"

namespace fox::services::settings {

// Switches the scene parts under it (its direct children with a GraphicsLevelRoot) by the
// "GraphicsLevel" user setting, now and at every change.
class GraphicsLevelSelector final : public engine::MonoBehaviour {
    FOX_CLASS(GraphicsLevelSelector, "GraphicsLevelSelector", engine::MonoBehaviour)
    FOX_DEPENDENCIES(GraphicsLevelSelector, FOX_DEPENDENCY(_SettingsService))
public:
    static constexpr const char* GraphicsLevelSetting = "GraphicsLevel";

    GraphicsLevelSelector() = default;
    // A copy collects its own children when it wakes.
    GraphicsLevelSelector(const GraphicsLevelSelector& other) : engine::MonoBehaviour(other) {}
    GraphicsLevelSelector& operator=(const GraphicsLevelSelector&) = delete;

    void Awake() override;
    void OnDestroy() override { changed_.Reset(); }

    const std::vector<engine::Ref<ui::GraphicsLevelRoot>>& Roots() const { return _GraphicLevelRoots; }

private:
    void ApplyLevel(std::int32_t level);

    std::shared_ptr<core::FGSettingsService> _SettingsService;
    std::vector<engine::Ref<ui::GraphicsLevelRoot>> _GraphicLevelRoots;
    rt::ScopedSubscription changed_;  // last: it ends before what it uses
};

}  // namespace fox::services::settings
