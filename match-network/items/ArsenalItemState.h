#pragma once

#include <memory>
#include <utility>

#include "match-network/items/ArsenalProcessorData.h"
#include "match-network/protocol/controlpoints/IStateDescriptor.h"
#include "runtime/Object.h"

namespace fox::matchnet {

// The screen state an item is in; each derived type is one state and adds nothing (the forms are the
// arsenal's, ui/widgets/ArsenalItemStates.h). Equal to another only when it is the same object.
class ArsenalItemState : public rt::Object, public matchnet::protocol::IStateDescriptor {
    FOX_CLASS(ArsenalItemState, "MainMenu.Arsenal.States.ArsenalItemState", rt::Object,
              matchnet::protocol::IStateDescriptor)
public:
    ArsenalItemState() = default;
    ArsenalItemState(std::shared_ptr<ArsenalProcessorData> data, bool isActive)
        : Data(std::move(data)), IsActive(isActive) {}

    std::shared_ptr<ArsenalProcessorData> Data;
    bool IsActive = false;
};

}  // namespace fox::matchnet
