#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/construction/UnitModelConstructor.h"
#include "battle/common/containers/UnitRootView.h"
#include "battle/common/match-flow/IUnitConstructionService.h"
#include "battle/common/settings/AISettings.h"
#include "battle/common/units/UnitViews.h"
#include "battle/common/units/data/UnitConstructionDataGroups.h"
#include "battle/construction/UISettings.h"
#include "battle/construction/UnitNetProcessor.h"
#include "battle/construction/UnitSceneObjectWrapperProcessor.h"
#include "core/contexts/GameContextService.h"
#include "core/resources/IResourceLoaderService.h"
#include "core/settings/SettingsGameService.h"
#include "match-network/items/ItemConfigsService.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/configs/MatchData.h"
#include "match-network/protocol/signals/EndGameSignal.h"
#include "match-network/protocol/signals/SelectWeaponNetworkSignal.h"
#include "match-network/protocol/snapshots/SpawnableDataSnapshot.h"
#include "platform/room/IRoomClient.h"
#include "shared-logic/data/DriverData.h"
#include "shared-logic/data/DriverType.h"
#include "shared-logic/data/LocalData.h"
#include "shared-logic/data/NetworkViewData.h"
#include "shared-logic/data/OwnerData.h"
#include "shared-logic/data/PersonData.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

class DevGetPlayerList;

// Who is who in the match, as unit construction asks it on every call (ownership can change).
struct UnitConstructionQueries {
    // The team the local player plays in.
    std::function<std::uint8_t()> AlliedTeamId = [] { return std::uint8_t{0}; };
    // The local player's client id.
    std::function<std::string()> LocalClientId = [] { return std::string(); };
    // Whether the owner id belongs to this device.
    std::function<bool(std::int32_t)> IsLocalOwner = [](std::int32_t) { return false; };
    // The local player's experiment group of the running A/B test.
    std::function<bool()> IsInExperimentGroup = [] { return false; };
};

// Turns a unit the server announces into a playable character: its data composite in the battle
// context first, then its scene object (root, body models, third-person animator, camera host,
// first-person animators for the local player), ragdoll state, network view, locality and wrappers.
class UnitConstructionGameContextService final : public core::GameContextService,
                                                 public IUnitConstructionService {
    FOX_CLASS(UnitConstructionGameContextService, "GamePlay.Construction.UnitConstructionGameContextService",
              core::GameContextService, IUnitConstructionService)
    FOX_DEPENDENCIES(UnitConstructionGameContextService, FOX_DEPENDENCY(_ResourceLoaderService),
                     FOX_DEPENDENCY(_MatchData))

public:
    static constexpr const char* UnitRootPath = "Prefabs/Unit/UnitRoot";
    static constexpr const char* CameraHostPath = "Prefabs/FPS/CameraHost";

    using Completed = std::function<void(const std::shared_ptr<shared::protocol::UnitData>&)>;

    // What the service works with beside its injected fields; any may be missing.
    struct Collaborators {
        std::shared_ptr<matchnet::ItemsService> ItemService;
        std::shared_ptr<matchnet::ItemConfigsService> ItemConfigsService;
        std::shared_ptr<core::SettingsGameService> SettingsGameService;
        std::shared_ptr<platform::room::IRoomClient> RoomClient;
        UnitConstructionQueries Queries;
    };
    void Use(Collaborators collaborators) { _Use = std::move(collaborators); }

    void Load() override;
    void Unload() override;

    // Registers the unit's data at once and calls `completed` once its scene object is complete. The
    // snapshot's client, unit, owner, network view, network owner and driver must all be set
    // (std::invalid_argument otherwise).
    void ConstructAsync(const matchnet::protocol::SpawnableDataSnapshot& snapshot, Completed completed);

    // A new owner and driver for a unit; also run by spawning when a snapshot changes them.
    void ApplyDrivableLocality(std::int32_t newOwner, shared::protocol::OwnerData& ownerData,
                               const shared::protocol::LocalData& localData, UnitRootView* root,
                               const std::string& name, std::int32_t avatarId,
                               shared::protocol::DriverData& driverData,
                               shared::protocol::DriverType newDriverType, std::uint8_t teamIndex,
                               shared::protocol::NetworkViewData& networkViewData,
                               std::int32_t newNetworkOwnerId, bool isDead,
                               const shared::protocol::PersonData& personData);

    // What spawning asks: the unit of a spawn record, and a built unit handed to a new owner or driver.
    void ConstructUnit(const std::shared_ptr<matchnet::protocol::SpawnableDataSnapshot>& entry,
                       Built built) override;
    void ApplyDrivableLocality(matchnet::protocol::SpawnDataGroup& unit, std::int32_t ownerId,
                               shared::protocol::DriverType driverType, std::int32_t networkOwnerId) override;

    // The experiment flag of a client that is not the local player: the same on every device.
    static bool RemoteExperimentGroup(const std::string& clientId);

    UnitNetProcessor* NetProcessor() const { return _NetProcessor.get(); }
    const std::shared_ptr<AISettings>& Settings() const { return _AISettings; }

private:
    struct UnitBuild;

    std::shared_ptr<shared::protocol::UnitData> CreateUnitData(
        const matchnet::protocol::SpawnableDataSnapshot& snapshot,
        const std::shared_ptr<matchnet::match::ClientData>& client, std::int32_t indexInTeam);
    std::shared_ptr<shared::protocol::Inventory> DecodeInventory(
        const matchnet::match::ClientData& client) const;
    std::shared_ptr<BodyItemEquipmentData> GetUnitItemEquipment(
        const shared::protocol::Inventory& inventory) const;
    void ConstructUnit(const std::shared_ptr<UnitBuild>& build);
    void OnModelsBuilt(const std::shared_ptr<UnitBuild>& build);
    void SetupFpv(const std::shared_ptr<UnitBuild>& build, CameraHostView* host);
    void OnUnitViewLoaded(const std::shared_ptr<UnitBuild>& build);

    void OnEquipmentChanged(const std::shared_ptr<matchnet::protocol::SelectWeaponNetworkSignal>& signal);
    void OnDevGetPlayerList(const std::shared_ptr<DevGetPlayerList>& signal);
    void OnEndGame(const matchnet::protocol::EndGameSignal& signal);

    std::shared_ptr<core::IResourceLoaderService> _ResourceLoaderService;
    std::shared_ptr<matchnet::match::MatchData> _MatchData;
    Collaborators _Use;

    std::unique_ptr<UnitSceneObjectWrapperProcessor> _WrapperProcessor;
    std::unique_ptr<UnitNetProcessor> _NetProcessor;
    std::map<std::int32_t, std::unique_ptr<UnitModelConstructor>> _UnitConstructors;
    std::shared_ptr<AISettings> _AISettings;
    std::shared_ptr<UISettings> _UISettings;
    std::map<std::uint8_t, std::vector<std::shared_ptr<matchnet::match::ClientData>>> _TeamGroup;
    std::vector<rt::ScopedSubscription> _Subscriptions;
};

}  // namespace fox::battle
