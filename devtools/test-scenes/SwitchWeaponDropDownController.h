#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/contexts/GameContext.h"
#include "core/di/IDependent.h"
#include "core/signals/SignalBus.h"
#include "engine/core/Ref.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/items/ItemsService.h"
#include "match-network/protocol/model/SwitchWeaponDataGroup.h"
#include "runtime/ScopedSubscription.h"
#include "ui/views/DropdownView.h"

namespace fox::devtools {

// The developer's weapon picker: a drop-down of the inventory's ranged weapons, built once; a pick
// asks the match server to select that weapon in the local player's current equipment slot.
class SwitchWeaponDropDownController final : public rt::Object, public core::IDependent {
    FOX_CLASS(SwitchWeaponDropDownController, "GamePlay.Test.SwitchWeaponDropDownController", rt::Object,
              core::IDependent)
    FOX_DEPENDENCIES(SwitchWeaponDropDownController, FOX_DEPENDENCY(_SignalBus),
                     FOX_DEPENDENCY(_ItemsService), FOX_DEPENDENCY(_Sender))

public:
    static constexpr const char* kNoGunView = "Select: weapon {0} has no gun view, nothing is sent";

    SwitchWeaponDropDownController(ui::DropdownView* dropdownView,
                                   std::shared_ptr<core::GameContext> gameContext);

    void OnInjected() override;
    void OnSelectWeapon(std::int32_t index);

    const std::vector<std::shared_ptr<matchnet::protocol::SwitchWeaponDataGroup>>& Weapons() const {
        return _Weapons;
    }

private:
    engine::Ref<ui::DropdownView> _DropdownView;
    std::shared_ptr<core::SignalBus> _SignalBus;
    std::shared_ptr<matchnet::ItemsService> _ItemsService;
    std::shared_ptr<core::GameContext> _GameContext;
    std::shared_ptr<matchnet::IMessageSender> _Sender;
    std::vector<std::shared_ptr<matchnet::protocol::SwitchWeaponDataGroup>> _Weapons;
    rt::ScopedSubscription picked_;  // last: the listener ends before what it uses
};

}  // namespace fox::devtools
