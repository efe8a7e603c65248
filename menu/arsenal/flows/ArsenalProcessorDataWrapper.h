#pragma once

#include <memory>
#include <utility>

#include "match-network/items/ArsenalProcessorData.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"

namespace fox::menu {

// Carries a processor's marker set in a button's description, so that the view reaches the markers.
class ArsenalProcessorDataWrapper final : public rt::Object, public shared::protocol::IData {
    FOX_CLASS(ArsenalProcessorDataWrapper, "MainMenu.Arsenal.ArsenalProcessorDataWrapper", rt::Object,
              shared::protocol::IData)
public:
    ArsenalProcessorDataWrapper() = default;
    explicit ArsenalProcessorDataWrapper(std::shared_ptr<matchnet::ArsenalProcessorData> data)
        : ProcessorData(std::move(data)) {}
    std::shared_ptr<matchnet::ArsenalProcessorData> ProcessorData;
};

}  // namespace fox::menu
