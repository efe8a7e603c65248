#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>

#include "core/contexts/ICompositeData.h"
#include "match-network/protocol/model/DataGroupGetter.h"
#include "runtime/Object.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// A unit as the battle context holds it: its id and its data groups, each made once from the unit's
// components. Only the group types registered here are known.
class UnitCompositeData final : public rt::Object, public core::ICompositeData {
    FOX_CLASS(UnitCompositeData, "Gameplay.Construction.UnitCompositeData", rt::Object, core::ICompositeData)
public:
    explicit UnitCompositeData(std::shared_ptr<shared::protocol::UnitData> unit) : _Unit(std::move(unit)) {}

    std::optional<int> GetDataId() const override;
    core::ObjectPtr GetDataGroup(const rt::Type& group) override;

    const std::shared_ptr<shared::protocol::UnitData>& Unit() const { return _Unit; }

    template <class TGroup>
    static void RegisterGroup() {
        Makers()[&rt::TypeOf<TGroup>()] = [](const shared::protocol::UnitData& u) -> core::ObjectPtr {
            return matchnet::protocol::DataGroupGetter::GetDataGroupClient<TGroup>(u);
        };
    }

private:
    using Maker = std::function<core::ObjectPtr(const shared::protocol::UnitData&)>;
    static std::unordered_map<const rt::Type*, Maker>& Makers();

    std::shared_ptr<shared::protocol::UnitData> _Unit;
    std::unordered_map<const rt::Type*, core::ObjectPtr> _Groups;
};

}  // namespace fox::battle
