#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/common/containers/UnitRootView.h"
#include "battle/common/death/DeathDataGroup.h"
#include "battle/common/death/RagdollSetting.h"
#include "battle/common/signals/DamageSignals.h"
#include "battle/common/ui/ViewController.h"
#include "battle/common/units/UnitViews.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"

namespace fox::battle {

// Switches a unit between its alive and dead presentation; each of the two kinds acts only under its
// own value of the "Ragdoll" setting.
class BaseDeathViewController : public ViewController {
public:
    explicit BaseDeathViewController(std::shared_ptr<DeathDataGroup> group) : _DataGroup(std::move(group)) {}

    virtual void OnSignal(const LiveLocalSignal& signal);
    virtual void OnSignal(const DeathLocalSignal& signal);
    // Whether the unit listens for the game-ready signal (only the ragdoll view).
    virtual bool ListensForGameIsReady() const { return false; }
    virtual void OnGameIsReady() {}

protected:
    virtual void OnLiveSignal(const std::shared_ptr<shared::protocol::IdIntData>&) {}
    virtual void OnDeathSignal(const DeathLocalSignal&) {}
    virtual void OnWeaponCached(const std::shared_ptr<shared::protocol::IdIntData>&) {}
    virtual bool Condition() = 0;
    virtual bool ActivateNetworkViews() = 0;

    // The observed network views: off, or reset and on.
    void DisableNetworkViews();
    void EnableNetworkViews();
    // The first-person flag as the unit's own: on for this client's unit unless it forces third person.
    void RestorePerson();

    std::shared_ptr<DeathDataGroup> _DataGroup;
};

// The death played by the animation system (the "Ragdoll" setting off): the body keeps its animator,
// only the character controller, the catchers and the loose items switch.
class AnimationDeathViewController final : public BaseDeathViewController {
public:
    AnimationDeathViewController(std::shared_ptr<DeathDataGroup> group,
                                 std::shared_ptr<core::FGSettingsService> settings,
                                 std::shared_ptr<core::SignalBus> bus,
                                 std::function<bool()> checkNetworkViews);

    bool IsDead() const { return _IsDead; }

protected:
    void OnLiveSignal(const std::shared_ptr<shared::protocol::IdIntData>& id) override;
    void OnDeathSignal(const DeathLocalSignal& signal) override;
    bool Condition() override { return !RagdollEnabled(_FgSettingsService.get()); }
    bool ActivateNetworkViews() override { return CheckNetworkViews && CheckNetworkViews(); }

private:
    void Apply(const std::shared_ptr<shared::protocol::IdIntData>& id, bool dead);

    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<UnitRootView> _UnitRootView;
    std::vector<engine::Ref<RagdollBoneView>> _RagdollBones;
    bool _IsDead = false;
    std::function<bool()> CheckNetworkViews;
};

// The death as a physics ragdoll pushed by the last hit (the "Ragdoll" setting on).
class RagdollDeathViewController final : public BaseDeathViewController {
public:
    RagdollDeathViewController(std::shared_ptr<DeathDataGroup> group,
                               std::shared_ptr<core::FGSettingsService> settings,
                               std::shared_ptr<core::SignalBus> bus, std::function<bool()> checkNetworkViews);

    bool ListensForGameIsReady() const override { return true; }
    // Every unit starts animated, whatever the setting.
    void OnGameIsReady() override;

protected:
    void OnLiveSignal(const std::shared_ptr<shared::protocol::IdIntData>& id) override;
    void OnDeathSignal(const DeathLocalSignal& signal) override;
    bool Condition() override { return RagdollEnabled(_FgSettingsService.get()); }
    bool ActivateNetworkViews() override { return CheckNetworkViews && CheckNetworkViews(); }

private:
    void Animate();

    std::shared_ptr<core::FGSettingsService> _FgSettingsService;
    engine::Ref<UnitRootView> _UnitRootView;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::function<bool()> CheckNetworkViews;
    std::vector<engine::Ref<RagdollBoneView>> _RagdollBones;
};

// The unit's root view from its view record (null when it has none).
UnitRootView* RootViewOf(const shared::protocol::ViewData* view);
// The bones of a root view that still exist.
std::vector<RagdollBoneView*> LiveBones(const std::vector<engine::Ref<RagdollBoneView>>& bones);

}  // namespace fox::battle
