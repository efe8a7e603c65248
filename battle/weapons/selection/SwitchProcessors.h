#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/common/signals/WeaponRequestSignals.h"
#include "battle/common/weapons/ActionStateMachine.h"
#include "battle/common/weapons/ActiveWeapon.h"
#include "core/logging/ILogger.h"
#include "match-network/connection/IMessageSender.h"
#include "match-network/protocol/model/WeaponDataGroup.h"

namespace fox::battle::weapons {

using GunList = std::vector<std::shared_ptr<GunRecord>>;

// Picks the next weapon of a cycle request for one kind of action state and sends the choice; nothing
// is applied here: the choice takes effect when the server sends it back.
class SwitchProcessor {
public:
    SwitchProcessor(std::shared_ptr<matchnet::protocol::WeaponDataGroup> data,
                    std::shared_ptr<matchnet::IMessageSender> sender, std::shared_ptr<core::ILogger> logger)
        : Data(std::move(data)), _NetworkSignalSender(std::move(sender)), _Logger(std::move(logger)) {}
    virtual ~SwitchProcessor() = default;

    void Setup(std::shared_ptr<GunRecord> activeGunData, GunList guns) {
        ActiveGunData = std::move(activeGunData);
        Guns = std::move(guns);
    }
    // Whether the unit's action state is the one this processor serves.
    virtual bool Condition() const = 0;
    // The index the search starts after.
    virtual std::int32_t SelectedWeaponIndex() const = 0;
    virtual bool IsSpecial(const SwitchWeaponRequestSignal& request) const = 0;

    void Process(const SwitchWeaponRequestSignal& request);
    std::int32_t NewWeaponIndex(bool isSpecial) const;

protected:
    ActionStateMachine* DataStateMachine() const;

    std::shared_ptr<matchnet::protocol::WeaponDataGroup> Data;
    std::shared_ptr<matchnet::IMessageSender> _NetworkSignalSender;
    std::shared_ptr<core::ILogger> _Logger;
    std::shared_ptr<GunRecord> ActiveGunData;
    GunList Guns;
};

// A main weapon in hand: the next weapon after it, of the asked kind.
class SwitchStandard final : public SwitchProcessor {
public:
    using SwitchProcessor::SwitchProcessor;
    bool Condition() const override;
    std::int32_t SelectedWeaponIndex() const override;
    bool IsSpecial(const SwitchWeaponRequestSignal& request) const override { return request.Additional; }
};

// The pistol in hand or a grenade just thrown: the first main weapon after the one held before.
class SwitchAdditional final : public SwitchProcessor {
public:
    using SwitchProcessor::SwitchProcessor;
    bool Condition() const override;
    std::int32_t SelectedWeaponIndex() const override;
    bool IsSpecial(const SwitchWeaponRequestSignal&) const override { return false; }
};

}  // namespace fox::battle::weapons
