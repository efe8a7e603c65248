#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/common/utils/RotationNormalizer.h"
#include "battle/consumables/ConsumableController.h"
#include "battle/consumables/PersonViewConsumableController.h"
#include "battle/consumables/grenades/GrenadeExplodeStrategies.h"
#include "battle/consumables/grenades/GrenadeViews.h"
#include "battle/consumables/grenades/TrajectoryPrediction.h"
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "match-network/prewarm/BattlePreWarmService.h"
#include "match-network/protocol/signals/GrenadeActivationData.h"
#include "match-network/protocol/signals/GrenadePostActivationData.h"
#include "platform/room/IRoomClient.h"
#include "runtime/ClientLocal.h"
#include "shared-logic/data/GrenadeData.h"
#include "shared-logic/data/PersonData.h"

namespace fox::battle::consumables {

// A grenade's view work for one person view of its unit: the grenade in the hand, the aim and its
// release. The first-person one draws the predicted flight; the third-person one throws for bots.
class GrenadeConsumablePersonController
    : public PersonViewConsumableController<matchnet::protocol::GrenadeActivationData> {
public:
    using Base = PersonViewConsumableController<matchnet::protocol::GrenadeActivationData>;
    GrenadeConsumablePersonController(const std::shared_ptr<ConsumableDataGroup>& data,
                                      std::shared_ptr<core::SignalBus> signalBus,
                                      std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitions,
                                      std::shared_ptr<core::ILogger> logger,
                                      std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
                                      GrenadeDefGroup defGroup, std::function<std::int32_t()> serverTime);
    ~GrenadeConsumablePersonController() override;

    const rt::Type& RootType() const override { return rt::TypeOf<GrenadeRootView>(); }
    // Makes the grenade in the unit's hand and its record (a GrenadeData, kept as CurrentGrenadeData).
    std::shared_ptr<shared::protocol::CompositeData> ActivateConsumable(
        const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData) override;
    virtual void UpdateController() {}
    virtual void UpdateOverTime(float) {}
    // The release's start state, or null when this view does not throw.
    virtual std::shared_ptr<matchnet::protocol::GrenadePostActivationData> RequestThrow() = 0;
    // Launches the grenade from `position` at `velocity` (on every client); with a room, the grenade
    // joins it as a view of the activation's id, its body written by the thrower's client.
    void ProcessNetworkThrow(engine::Vector3 position, engine::Vector3 velocity,
                             const std::shared_ptr<platform::room::IRoomClient>& room = nullptr);

    GrenadeView* CurrentView() const;
    engine::GameObject* CurrentObject() const { return _Grenade.get(); }

    GrenadeDefGroup DefGroup;
    std::shared_ptr<shared::protocol::GrenadeData> CurrentGrenadeData;
    std::shared_ptr<matchnet::protocol::GrenadeActivationData> ActivationData;

protected:
    engine::GameObject* UnitRoot() const;
    // The unit's first- or third-person view, as the unit is seen; its root without them.
    engine::GameObject* PersonView() const;
    engine::Transform* AimOrigin() const;
    bool IsDead() const;

    std::function<std::int32_t()> _ServerTime;
    engine::Ref<engine::GameObject> _Grenade;
};

class FpvGrenadeConsumableController final : public GrenadeConsumablePersonController {
public:
    using GrenadeConsumablePersonController::GrenadeConsumablePersonController;
    ~FpvGrenadeConsumableController() override;

    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::First; }
    std::shared_ptr<shared::protocol::CompositeData> ActivateConsumable(
        const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData) override;
    void UpdateController() override;
    void UpdateOverTime(float value) override;
    std::shared_ptr<matchnet::protocol::GrenadePostActivationData> RequestThrow() override;

    float EvaluatedSpeed() const { return _EvaluatedSpeedValue; }
    TrajectoryPredictionDrawing* Drawing() const { return _TrajectoryPredictionView.get(); }

private:
    void Prepare();
    void StopAiming();

    std::unique_ptr<TrajectoryPointsController> _TrajectoryPointsController;
    std::unique_ptr<TrajectoryPredictionViewController> _TrajectoryPredictionViewController;
    std::unique_ptr<ThrowController> _ThrowController;
    RotationNormalizer _RotationNormalizer;
    engine::Ref<engine::Transform> _LookTransform;
    engine::Ref<TrajectoryPredictionDrawing> _TrajectoryPredictionView;
    std::shared_ptr<engine::Tween> _TrajectoryTween;
    float _EvaluatedSpeedValue = 0.0f;
    engine::Ref<engine::Transform> _GrenadeSourceView;
};

class TpvGrenadeConsumableController final : public GrenadeConsumablePersonController {
public:
    using GrenadeConsumablePersonController::GrenadeConsumablePersonController;
    shared::protocol::PersonType PersonType() const override { return shared::protocol::PersonType::Third; }
    std::shared_ptr<matchnet::protocol::GrenadePostActivationData> RequestThrow() override;

    // The speed a bot throws at (metres per second along its aim).
    static constexpr float kBotThrowSpeed = 20.0f;
};

using GrenadeControllerBase = ConsumableController<matchnet::protocol::GrenadeActivationData,
                                                   shared::protocol::WrappedDefinitionsData, GrenadeStrategy>;

// A grenade item of a unit, on every client: the local check and announcement, the grenade in the hand
// when the server broadcasts the use, the fuse, the release no earlier than MinDelay after the use, the
// launch on every client from the thrower's numbers, and the explosion through the grenade's explode
// strategy.
class GrenadeConsumableController final : public GrenadeControllerBase {
    FOX_CLASS(GrenadeConsumableController, "GamePlay.Consumables.GrenadeConsumableController",
              GrenadeControllerBase)
public:
    GrenadeConsumableController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                std::shared_ptr<matchnet::match::UnitItemDescriptor> itemDescriptor,
                                std::shared_ptr<core::IResourceLoaderService> resourceLoaderService,
                                std::shared_ptr<shared::protocol::WrappedDefinitionsData> definitionsData,
                                std::shared_ptr<core::ILogger> logger,
                                std::shared_ptr<matchnet::match::ItemConfig> itemConfig,
                                SendNetworkMessage sendNetworkMessageSignal,
                                std::shared_ptr<core::SignalBus> signalBus,
                                std::shared_ptr<ConsumableGamePlayGroup> inventoryData,
                                const std::shared_ptr<rt::Object>& hpButtonView,
                                std::shared_ptr<core::UpdateableTimersContextService> updatableTimers,
                                std::shared_ptr<rt::Object> componentPoolContainer,
                                const std::shared_ptr<matchnet::BattlePreWarmService>& battlePreWarmService);
    ~GrenadeConsumableController() override;

    std::shared_ptr<matchnet::protocol::GrenadeActivationData> ActivationData() const override;
    void OnPostActivation(
        const std::shared_ptr<matchnet::protocol::ActivationData>& objActivationData) override;
    void OnUnitDead() override;
    void OnUnitAlive() override;

    // The local actor's number, for the grenade's network view (0 without a room).
    std::function<std::int32_t()> LocalActor;
    // The room a thrown grenade's view joins (none: the grenade flies on each client alone).
    std::shared_ptr<platform::room::IRoomClient> RoomClient;

    const std::shared_ptr<shared::protocol::GrenadeData>& CurrentGrenade() const { return _GrenadeData; }
    GrenadeExplodeStrategyBase* ExplodeStrategy() const { return _ExplodeStrategy.get(); }
    GrenadeConsumablePersonController* Presenter() const;
    const GrenadeDefGroup& Defs() const { return _Defs; }

protected:
    void OnActivatedUse(const std::shared_ptr<matchnet::protocol::GrenadeActivationData>& activationData,
                        const std::shared_ptr<GrenadeStrategy>& strategy) override;
    LocalRequestResult OnLocalRequest(bool infinite) override;

private:
    // One grenade's fuse: its timers, and whether it has gone off.
    struct Fuse {
        std::string timerId;
        std::string offsetTimerId;
        bool done = false;
        std::function<void()> explode;
    };

    void Throw();
    void Release();
    void Explode(const std::shared_ptr<shared::protocol::GrenadeData>& grenade);
    // Ends the fuse now and explodes (once).
    void CompleteFuse(const std::shared_ptr<Fuse>& fuse);
    float MinDelay() const;
    float Delay() const;
    float AimingTime() const;

    std::map<shared::protocol::PersonType, std::unique_ptr<GrenadeConsumablePersonController>>
        _ConsumableControllers;
    std::shared_ptr<shared::protocol::GrenadeData> _GrenadeData;
    std::shared_ptr<Fuse> fuse_;
    std::shared_ptr<GrenadeStrategy> _Strategy;
    std::unique_ptr<GrenadeExplodeStrategyBase> _ExplodeStrategy;
    GrenadeDefGroup _Defs;
    // One count for every unit of the client: its bots share its actor, so a count per unit would give
    // two bots' grenades one view id.
    inline static rt::ClientLocal<std::int32_t> lastViewNumber_;
};

}  // namespace fox::battle::consumables
