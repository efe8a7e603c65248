#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/common/GameContextService.h"
#include "battle/common/animation/UnitAnimatorServices.h"
#include "core/di/GameContainer.h"
#include "core/frame/UnityEventProvider.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/protocol/model/UnitEquipmentDataGroup.h"
#include "match-network/protocol/snapshots/EquipmentSnapshotData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle::equipment {

// Gives every unit its equipment controllers and follows the equipment the server's snapshots show
// for the units this client does not drive.
class EquipmentGameContextService final : public battle::GameContextService {
    FOX_CLASS(EquipmentGameContextService, "GamePlay.Equipment.EquipmentGameContextService",
              battle::GameContextService)
    FOX_DEPENDENCIES(EquipmentGameContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_EngineEventProvider), FOX_DEPENDENCY(_MessageSender),
                     FOX_DEPENDENCY(_SettingsGameService), FOX_DEPENDENCY(_ItemConfigsService),
                     FOX_DEPENDENCY(_GameContainer))

public:
    EquipmentGameContextService() = default;

    void Load() override;
    void Unload() override;

    DataControllersProcessor::Routes GetSubscriptions() override;
    DataControllersProcessor::Controllers GetControllers(
        const std::shared_ptr<shared::protocol::IDataGroup>& group) override;

    // The entries of a snapshot's equipment list, in order.
    void ApplyEquipmentSnapshot(
        const std::vector<std::shared_ptr<matchnet::protocol::EquipmentSnapshotData>>& entries);

private:
    void OnUnitCreated(const shared::protocol::UnitData& unit);
    void ResolveLateServices();

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<core::UnityEventProvider> _EngineEventProvider;
    std::shared_ptr<matchnet::IMessageSender> _MessageSender;
    // Bound after this service: taken from the battle scope when the first unit comes.
    std::shared_ptr<FirstPersonAnimatorService> _FirstPersonAnimatorService;
    std::shared_ptr<ThirdPersonAnimatorService> _ThirdPersonAnimatorService;
    std::shared_ptr<FpsCameraAnimatorService> _FpsCameraAnimatorService;
    std::shared_ptr<core::SettingsGameService> _SettingsGameService;
    std::shared_ptr<matchnet::ItemConfigsService> _ItemConfigsService;
    // Held weakly once loaded: the scope holds this service.
    std::shared_ptr<core::GameContainer> _GameContainer;
    std::weak_ptr<core::GameContainer> scope_;
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::UnitEquipmentDataGroup>> _Datas;
    std::map<std::int32_t, std::shared_ptr<matchnet::protocol::EquipmentSnapshotData>> _LastSnapshotDatas;
};

}  // namespace fox::battle::equipment
