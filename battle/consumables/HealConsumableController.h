#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/common/weapons/StateBlockerKey.h"
#include "battle/consumables/ConsumableController.h"
#include "battle/consumables/HealViews.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/signals/HealActivationData.h"
#include "match-network/protocol/signals/HealType.h"
#include "shared-logic/data/ItemDefinitionData.h"

namespace fox::battle::consumables {

using HealControllerBase = ConsumableController<matchnet::protocol::HealActivationData,
                                                shared::protocol::WrappedDefinitionsData, HealStrategy>;

// First-aid kits and stims: the local check (state, count, whether the kit would heal anything), the
// announcement, and once the server confirms the use the predicted healing as timed effects and, for a
// stim, the speed effect. Health itself follows the server's snapshots.
class HealConsumableController final : public HealControllerBase {
    FOX_CLASS(HealConsumableController, "GamePlay.Consumables.HealConsumableController", HealControllerBase)
public:
    HealConsumableController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                             std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
                             std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
                             std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
                             std::shared_ptr<core::ILogger> logger,
                             std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
                             SendNetworkMessage sendNetworkMessageSignal,
                             std::shared_ptr<core::SignalBus> signalBus,
                             std::shared_ptr<ConsumableGamePlayGroup> inventoryData,
                             std::shared_ptr<rt::Object> hpButtonView,
                             std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
                             std::shared_ptr<rt::Object> componentPoolContainer,
                             const std::shared_ptr<matchnet::BattlePreWarmService>& battlePreWarmService);

    std::shared_ptr<matchnet::protocol::HealActivationData> ActivationData() const override;
    void OnActivationConfirmed(const matchnet::match::UnitItemDescriptor& itemDescriptor,
                               std::optional<std::int32_t> lastActivationData, bool infinite) override;
    void OnActivationDenied(const matchnet::match::UnitItemDescriptor& itemDescriptor) override;
    void OnUnitDead() override;
    void OnUnitAlive() override;

    bool ActivationPending() const { return _ActivationPending; }
    // Prediction and stim timers still waiting.
    std::size_t PendingHealthChangers() const { return _HealthChangers->size(); }
    HealView* KitView() const { return _HealView.get(); }

    float _InstaHealApplyTime = 0.2f;
    float firstAidKitIconAlertCd = 1.0f;
    float _HealActivationDelay = 0.3f;

protected:
    void OnActivatedUse(const std::shared_ptr<matchnet::protocol::HealActivationData>& activationData,
                        const std::shared_ptr<HealStrategy>& strategy) override;
    LocalRequestResult OnLocalRequest(bool infinite) override;

private:
    void LoadKitView(const std::shared_ptr<matchnet::BattlePreWarmService>& preWarm);
    engine::GameObject* PersonView(bool firstPerson) const;
    // The kit under the person view's heal root, carried to its hand bone.
    void HoldKit(bool firstPerson);
    void SetKitLayer(std::string_view layerName);
    void StartFirstAidPrediction();
    void StartStimEffect();
    // A timer kept in `list` until it ends or the unit dies.
    void KeepTimer(const std::shared_ptr<std::vector<std::string>>& list, float duration,
                   std::function<void()> onEnd);
    void ReleaseBlock();
    void ClearPending();
    matchnet::protocol::HealType HealingType() const;

    std::shared_ptr<rt::Object> _HpButtonView;
    std::shared_ptr<std::vector<std::string>> _HealthChangers = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<std::vector<std::string>> _Tickers = std::make_shared<std::vector<std::string>>();
    std::map<std::int32_t, std::string> _IdGuidMap;
    bool _ActivationPending = false;
    std::map<matchnet::protocol::HealType, std::function<bool()>> _KitActivationMap;
    std::shared_ptr<shared::protocol::ItemDefinitionData> _ItemNetworkDefinition;
    std::optional<bool> _ViewInFPV;
    // The kit's template when it had to be loaded, and the kit shown in the hands.
    engine::Ref<engine::GameObject> _Resource;
    engine::Ref<HealView> _HealView;
    // The heal's own record of the last confirmed use; the base keeps its own for the count.
    std::optional<std::int32_t> _LastActivationData;
    weapons::StateBlockerKeyPtr blockKey_;
};

}  // namespace fox::battle::consumables
