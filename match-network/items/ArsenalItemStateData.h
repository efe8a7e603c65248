#pragma once

#include <map>
#include <memory>

#include "match-network/items/ArsenalItemState.h"
#include "match-network/protocol/states/StatelessMachine.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::matchnet {

// The arsenal's item state machines, one per processor type, each made empty on its first request.
class ArsenalItemStateData final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ArsenalItemStateData, "Common.Core.Features.Items.ArsenalItemStateData", rt::Object,
              shared::protocol::IData)
public:
    using Machine = matchnet::protocol::states::StatelessMachine<std::shared_ptr<ArsenalItemState>>;

    Machine& GetMachine(const rt::Type& type);
    template <class T>
    Machine& GetMachine() {
        return GetMachine(rt::TypeOf<T>());
    }

private:
    std::map<const rt::Type*, std::unique_ptr<Machine>> _StatelessMachine;
};

}  // namespace fox::matchnet
