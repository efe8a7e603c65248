#pragma once

#include "runtime/Object.h"
#include "shared-logic/data/CompositeData.h"

namespace fox::matchnet {

// What an arsenal button may do: the processors fill it with marker records each refresh.
class ArsenalProcessorData : public shared::protocol::CompositeData {
    FOX_CLASS(ArsenalProcessorData, "MainMenu.Arsenal.ArsenalProcessorData", shared::protocol::CompositeData)
public:
    ArsenalProcessorData() = default;
    explicit ArsenalProcessorData(DataList datas) : CompositeData(std::move(datas)) {}
};

}  // namespace fox::matchnet
