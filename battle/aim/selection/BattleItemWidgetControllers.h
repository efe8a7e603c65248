#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/aim/selection/SelectionItemUISettings.h"
#include "battle/aim/selection/SelectionViews.h"
#include "battle/aim/selection/WeaponSelectionUIGroup.h"
#include "battle/common/consumables/ActivationStrategies.h"
#include "battle/common/consumables/ConsumableWidget.h"
#include "battle/common/movement/BattleUIButtonView.h"
#include "battle/common/units/controllers/DataGroupController.h"
#include "core/logging/ILogger.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "match-network/protocol/data/UnitItemDescriptor.h"
#include "runtime/IDisposable.h"
#include "runtime/ScopedSubscription.h"
#include "shared-logic/data/ConsumableGamePlayData.h"
#include "shared-logic/data/GunGamePlayData.h"
#include "shared-logic/definitions/records/ItemCooldownDef.h"
#include "ui/signals/ButtonView.h"
#include "ui/views/ItemRenderTypeView.h"
#include "ui/views/PictureViews.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::battle::aim {

// One slot of the weapon selection panel: the setup that names its item group and the card.
struct ItemWidgetNode {
    ui::NodeSetupView* NodeSetup = nullptr;
    ui::ItemWidgetView* ItemWidgetView = nullptr;
};

// A weapon of the unit's selected set as the panel reads it.
struct EquipmentWeapon {
    std::shared_ptr<matchnet::protocol::WeaponConstructData> Construct;
    std::shared_ptr<shared::protocol::GunGamePlayData> Gun;
    // The item group text ("Weapon/Ranged/Primary/Rifle") and its parts.
    std::string Group;
    std::vector<std::string> Groups;
};

// The guns of the weapon list of the unit's selected set, in list order; weapons without gun data
// are left out.
std::vector<EquipmentWeapon> CurrentEquipmentWeapons(const WeaponSelectionUIGroup& data);

// The base of the two node controllers: the node's views, found once, and the running observer.
class InBattleItemWidgetNodeController : public DataGroupController<WeaponSelectionUIGroup>,
                                         public rt::IDisposable {
    FOX_CLASS(InBattleItemWidgetNodeController, "GamePlay.UI.InBattleItemWidgetNodeController",
              DataGroupController<WeaponSelectionUIGroup>, rt::IDisposable)
public:
    const std::vector<engine::Ref<AmmoView>>& AmmoViews() const { return ammoViews_; }
    bool Observing() const { return CurrentObserver && CurrentObserver->IsActive(); }

protected:
    InBattleItemWidgetNodeController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                     std::shared_ptr<core::ILogger> logger,
                                     std::shared_ptr<core::SignalBus> bus, ItemWidgetNode node);
    // Runs `pass` now and then every `interval` seconds of game time (every frame for 0) until stopped;
    // the argument tells the first pass.
    void StartObserver(float interval, std::function<void(bool first)> pass);
    void StopObserver();

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<ui::NodeSetupView> node_NodeSetup;
    engine::Ref<ui::ItemWidgetView> node_ItemWidgetView;
    std::vector<engine::Ref<AmmoView>> ammoViews_;
    engine::Ref<ui::ItemRenderTypeView> renderType_;
    engine::Ref<ui::ItemImageView> _Image;
    engine::Ref<BackgroundView> _Background;
    engine::Ref<engine::CanvasGroup> _CanvasGroup;
    engine::Ref<ui::ItemWidgetFrameView> _Frame;
    std::shared_ptr<engine::Tween> CurrentObserver;
};

// A weapon slot: the clip and the ammunition left, a blinking warning once a clip runs low, the
// selected look and the item's picture.
class GunBattleItemWidgetController final : public InBattleItemWidgetNodeController {
    FOX_CLASS(GunBattleItemWidgetController, "GamePlay.UI.GunBattleItemWidgetController",
              InBattleItemWidgetNodeController)
public:
    static constexpr float ObserverInterval = 0.2f;
    static constexpr float SelectFadeTime = 0.2f;
    static constexpr float LowAmmoPart = 0.4f;

    GunBattleItemWidgetController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                  std::shared_ptr<core::ILogger> logger, std::shared_ptr<core::SignalBus> bus,
                                  ItemWidgetNode node, std::shared_ptr<SelectionItemUISettings> settings);

    void UpdateController() override;
    void Dispose() override;

    bool WarningRunning() const { return LowAmmoTween != nullptr; }
    bool WarningPlayed() const { return warningPlayed_; }

private:
    bool IsActive(const EquipmentWeapon& gun) const;
    void CheckLowAmmo(const EquipmentWeapon& gun);
    void StartWarning();
    void StopWarning();
    void SetBackground(engine::Color color);
    void SetSelected(bool selected);

    std::shared_ptr<SelectionItemUISettings> Settings;
    std::shared_ptr<engine::Tween> LowAmmoTween;
    std::shared_ptr<engine::Tween> selectFade_;
    bool Reloading = false;
    bool warningPlayed_ = false;
    std::vector<std::shared_ptr<rt::IDisposable>> Disposables;
};

// A consumable slot: its count against what the set holds, the button's strategy and state.
class ConsumableBattleItemWidgetController final : public InBattleItemWidgetNodeController {
    FOX_CLASS(ConsumableBattleItemWidgetController, "GamePlay.UI.ConsumableBattleItemWidgetController",
              InBattleItemWidgetNodeController)
public:
    ConsumableBattleItemWidgetController(const std::shared_ptr<shared::protocol::IDataGroup>& data,
                                         std::shared_ptr<core::ILogger> logger,
                                         std::shared_ptr<core::SignalBus> bus, ItemWidgetNode node);

    void UpdateController() override;
    void Dispose() override;

    const std::vector<std::shared_ptr<consumables::ActivationStrategy>>& Activators() const {
        return ConsumablesActivators;
    }

private:
    void DisposeActivators();

    engine::Ref<movement::BattleUIButtonView> oolDownView;
    bool CooldownVisible = true;
    std::vector<std::shared_ptr<consumables::ActivationStrategy>> ConsumablesActivators;
    std::shared_ptr<consumables::ConsumableWidgetViews> _Widget =
        std::make_shared<consumables::ConsumableWidgetViews>();
    rt::ScopedSubscription press_;
    rt::ScopedSubscription release_;
};

// A panel of consumable widgets with their cooldown shades and counts. No battle service makes one:
// the widgets are handed to it as they are built.
class ConsumablesPanelController final {
public:
    static constexpr const char* WidgetResource = "Prefabs/UI/Consumables/ConsumableWidgetView";
    static constexpr float AttentionTime = 0.3f;

    struct Widget {
        engine::Ref<ui::ConsumableWidgetView> View;
        std::shared_ptr<shared::protocol::ConsumableGamePlayData> Data;
    };

    void AddWidget(std::int32_t itemId, ui::ConsumableWidgetView* view,
                   std::shared_ptr<shared::protocol::ConsumableGamePlayData> data);
    // Shades the item's icon for the cooldown; a second cooldown of the item restarts it.
    void SetCooldown(const matchnet::match::UnitItemDescriptor& descriptor,
                     const shared::ItemCooldownDef& cooldownDef);
    void ResetCoolDown(std::int32_t itemId);
    // The widget's counter: the count left and the inventory's ("2/3").
    void Update(std::int32_t itemId);
    void ConstructWidgets() {}
    void Dispose();

    bool CoolingDown(std::int32_t itemId) const { return CoolDownMap.count(itemId) != 0; }

private:
    ui::CoolDawnView* ShadeOf(std::int32_t itemId) const;

    std::map<std::int32_t, Widget> ConsumableWidgetViews;
    std::map<std::int32_t, std::shared_ptr<engine::Tween>> CoolDownMap;
    std::shared_ptr<engine::Tween> _Delayed;
};

}  // namespace fox::battle::aim
