#pragma once

#include <memory>

#include "core/ui/UIHolderService.h"
#include "match-network/prewarm/BattlePreWarmProcessBase.h"

namespace fox::matchnet {

// Loads the in-battle canvas in the background and hands it to the UI holder when it arrives.
class UiSpawnPreWarmProcessor final : public BattlePreWarmProcessBase {
    FOX_CLASS(UiSpawnPreWarmProcessor, "Common.Feature.BattlePreWarm.UiSpawnPreWarmProcessor",
              BattlePreWarmProcessBase)
public:
    static constexpr const char* kCanvasPath = "Prefabs/UI/Builds/GameCanvas";

    UiSpawnPreWarmProcessor(std::shared_ptr<core::IResourceLoaderService> loader,
                            std::shared_ptr<core::UIHolderService> holder)
        : BattlePreWarmProcessBase(std::move(loader)), _HolderService(std::move(holder)) {}

    void LoadAll() override;
    void LoadNextPart() override;

private:
    void Spawn();

    std::shared_ptr<core::UIHolderService> _HolderService;
};

}  // namespace fox::matchnet
