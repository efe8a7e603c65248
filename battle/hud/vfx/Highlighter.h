#pragma once

#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/ui/GeometryView.h"
#include "battle/hud/controls/BattleViews.h"
#include "battle/hud/vfx/UnitMaterialEffects.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/ui/ViewsContainer.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::hud {

// Where a unit's model carries a highlight shell.
class HighlighterHostView final : public core::View {
    FOX_CLASS(HighlighterHostView, "GamePlay.FeedBack.HighlighterHostView", core::View)
};

// The highlight shell: its lens flare and its geometry, both in the unit's team colour.
class HighlighterView final : public core::ViewsContainer {
    FOX_CLASS(HighlighterView, "GamePlay.FeedBack.HighlighterView", core::ViewsContainer)
};

// One shell per highlighter host of a unit's model, all drawn with one material of the team colour.
class HighlighterController final : public DataGroupController<UnitMaterialDataGroup> {
    FOX_CLASS(HighlighterController, "GamePlay.FeedBack.HighlighterController",
              DataGroupController<UnitMaterialDataGroup>)
public:
    static constexpr const char* kHighlighterFolder = "Prefabs/Unit/";
    static constexpr const char* kHighlighterName = "Highlighter";

    HighlighterController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                          std::shared_ptr<core::ILogger> logger,
                          std::shared_ptr<core::IResourceLoaderService> resourceLoader);

    const std::vector<engine::Ref<HighlighterView>>& Views() const { return _HighlighterViews; }
    const std::shared_ptr<engine::Material>& ShellMaterial() const { return _Material; }

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::vector<engine::Ref<HighlighterHostView>> _HighligherHosts;
    engine::Ref<HighlighterView> _HighlighterResource;
    std::vector<engine::Ref<HighlighterView>> _HighlighterViews;
    std::shared_ptr<engine::Material> _Material;
};

// Gives every unit its highlight shells when its data is created.
class HighlighterService final : public battle::GameContextService {
    FOX_CLASS(HighlighterService, "GamePlay.FeedBack.HighlighterService", battle::GameContextService)
    FOX_DEPENDENCIES(HighlighterService, FOX_DEPENDENCY(_ResourceLoaderService))
public:
    void Load() override;
    void Unload() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;
    void OnUnitCreated(const shared::protocol::UnitData& unit);

private:
    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
};

}  // namespace fox::battle::hud
