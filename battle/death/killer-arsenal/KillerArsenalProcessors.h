#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/common/damage/DamageDataGroups.h"
#include "battle/common/ui/HealthViewUpdateController.h"
#include "battle/death/killer-arsenal/ArsenalDataGroup.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "match-network/protocol/items/WeaponConstructData.h"
#include "ui/views/ImageView.h"
#include "ui/views/PlayerKillsView.h"
#include "ui/views/PlayerPointsView.h"
#include "ui/views/PlayerPositionView.h"
#include "ui/views/UnitInfoViews.h"
#include "ui/views/UserNameView.h"
#include "ui/widgets/ItemViews.h"
#include "ui/widgets/ItemWidgetView.h"

namespace fox::battle::death {

// Shows a unit's portrait (its helmet's icon) and the weapon that did the kill on the death panel.
class KillerArsenalProcessor {
public:
    // The sprite path of an icon id; the icon library's default size unless replaced.
    using IconPathOf = std::function<std::string(const std::string& id)>;

    KillerArsenalProcessor(std::shared_ptr<core::SignalBus> signalBus, ui::ItemWidgetView* murderWeapon,
                           ui::ImageView* killerImage, IconPathOf iconPath = {});
    ~KillerArsenalProcessor();
    KillerArsenalProcessor(const KillerArsenalProcessor&) = delete;
    KillerArsenalProcessor& operator=(const KillerArsenalProcessor&) = delete;

    void ProcessArsenal(const ArsenalDataGroup& arsenal, std::int32_t murderEquipId);

private:
    void ShowPortrait(const ArsenalDataGroup& arsenal);
    void ShowWeapon(const shared::protocol::Item& item,
                    const std::shared_ptr<matchnet::protocol::WeaponConstructData>& record);
    engine::Sprite* Icon(const std::string& id);

    std::shared_ptr<core::SignalBus> _SignalBus;
    engine::Ref<ui::ItemWidgetView> _MurderWeapon;
    engine::Ref<ui::ImageView> _KillerImage;
    IconPathOf iconPath_;
    std::map<std::string, std::unique_ptr<engine::Sprite>> _Icons;
    // A render answered after the panel's processor is gone finds this false.
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// Fills the in-battle equipment selection panel with the player's weapons: each weapon of the selected
// set on the first node whose item group occurs in the weapon's group.
class UnitArsenalUIProcessor {
public:
    struct ItemWidgetNode {
        engine::Ref<ui::NodeSetupView> Node;
        engine::Ref<ui::ItemWidgetView> Widget;
    };

    // One node per NodeSetupView of the panel, in order, with the widget on the same object.
    UnitArsenalUIProcessor(std::shared_ptr<core::SignalBus> signalBus, const core::ViewsContainer& panel);
    ~UnitArsenalUIProcessor() { *_Alive = false; }
    UnitArsenalUIProcessor(const UnitArsenalUIProcessor&) = delete;
    UnitArsenalUIProcessor& operator=(const UnitArsenalUIProcessor&) = delete;

    void ProcessArsenal(const ArsenalDataGroup& arsenal);
    const std::vector<ItemWidgetNode>& Nodes() const { return _ItemWidgetNodes; }

private:
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::vector<ItemWidgetNode> _ItemWidgetNodes;
    std::shared_ptr<bool> _Alive = std::make_shared<bool>(true);
};

// The shown unit's name and health.
class EnemyProfileUIProcessor {
public:
    EnemyProfileUIProcessor(ui::UserNameView* userName, ui::HealthView* health)
        : _UserNameView(userName), _HealthView(health) {}

    void ProcessProfile(const std::shared_ptr<HealthDataGroup>& group);

private:
    engine::Ref<ui::UserNameView> _UserNameView;
    engine::Ref<ui::HealthView> _HealthView;
    std::unique_ptr<HealthViewUpdateController> _HealthViewUpdateController;
};

// The local player's kills, place and points so far.
class PlayerStatProcessor {
public:
    PlayerStatProcessor(ui::PlayerKillsView* kills, ui::PlayerPositionView* position,
                        ui::PlayerPointsView* points)
        : _PlayerKillsView(kills), _PlayerPositionView(position), _PlayerPointsView(points) {}

    void Process(std::int32_t kills, std::int32_t position, std::int32_t points);

private:
    engine::Ref<ui::PlayerKillsView> _PlayerKillsView;
    engine::Ref<ui::PlayerPositionView> _PlayerPositionView;
    engine::Ref<ui::PlayerPointsView> _PlayerPointsView;
};

}  // namespace fox::battle::death
