#pragma once

#include <memory>
#include <vector>

#include "core/pools/UnityComponentPoolContainer.h"
#include "core/ui/battle/UnitInfoView.h"
#include "engine/core/Ref.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Nine unit info views, and the marker and stripe pools of the pool container.
class MarkersPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(MarkersPreWarmProcessor, "Common.Feature.BattlePreWarm.MarkersPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    static constexpr int UNIT_MARKERS = 9;
    static constexpr int STRIPES = 110;

    MarkersPreWarmProcessor(std::shared_ptr<core::IResourceLoaderService> loader,
                            std::shared_ptr<core::UnityComponentPoolContainer> pools)
        : BattlePreWarmProcessBase(std::move(loader)), _ComponentPoolContainer(std::move(pools)) {}

    // Takes the first remaining view; null when none is left.
    core::UnitInfoView* GetMarker();
    // What the views are made from, for a caller that needs more than were made (null before loading).
    core::UnitInfoView* UnitInfoTemplate() const { return unitInfoTemplate_.get(); }

    void LoadAll() override;
    void LoadNextPart() override;
    void Unload() override;

private:
    void RegisterMarkers();
    void RegisterStripes();
    void MakeUnitMarkers();

    std::shared_ptr<core::UnityComponentPoolContainer> _ComponentPoolContainer;
    engine::Ref<core::UnitInfoView> unitInfoTemplate_;
    engine::Ref<engine::GameObject> _Host;
    std::vector<engine::Ref<core::UnitInfoView>> _UnitMarkers;
};

}  // namespace fox::matchnet
