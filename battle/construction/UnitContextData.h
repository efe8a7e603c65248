#pragma once

#include <map>
#include <memory>
#include <optional>

#include "core/contexts/ICompositeData.h"
#include "runtime/Object.h"
#include "shared-logic/data/UnitData.h"

namespace fox::battle {

// A unit as the battle context holds it: its id and its data groups, each made once.
class UnitContextData final : public rt::Object, public core::ICompositeData {
    FOX_CLASS(UnitContextData, "GamePlay.Construction.UnitContextData", rt::Object, core::ICompositeData)
public:
    explicit UnitContextData(std::shared_ptr<shared::protocol::UnitData> unit) : Unit(std::move(unit)) {}

    std::optional<int> GetDataId() const override;
    core::ObjectPtr GetDataGroup(const rt::Type& group) override;

    std::shared_ptr<shared::protocol::UnitData> Unit;

private:
    std::map<const rt::Type*, core::ObjectPtr> _Groups;
};

}  // namespace fox::battle
