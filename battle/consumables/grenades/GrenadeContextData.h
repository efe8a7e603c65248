#pragma once

#include <memory>
#include <optional>

#include "core/contexts/ICompositeData.h"
#include "runtime/Object.h"
#include "shared-logic/data/GrenadeData.h"

namespace fox::battle::consumables {

// A live grenade as the battle context holds it, by its id, from its creation to its removal.
// Battle code reads no data groups of a grenade.
class GrenadeContextData final : public rt::Object, public core::ICompositeData {
    FOX_CLASS(GrenadeContextData, "GamePlay.Consumables.GrenadeContextData", rt::Object, core::ICompositeData)
public:
    explicit GrenadeContextData(std::shared_ptr<shared::protocol::GrenadeData> grenade)
        : Grenade(std::move(grenade)) {}

    std::optional<int> GetDataId() const override;
    core::ObjectPtr GetDataGroup(const rt::Type&) override { return nullptr; }

    std::shared_ptr<shared::protocol::GrenadeData> Grenade;
};

}  // namespace fox::battle::consumables
