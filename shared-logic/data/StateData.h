#pragma once

#include <memory>
#include <utility>

#include "core/di/InvalidCastException.h"
#include "platform/codec/Record.h"
#include "runtime/Object.h"
#include "shared-logic/data/IData.h"
#include "shared-logic/data/Provider.h"

namespace fox::shared::protocol {

// The unit's state machine, as a provider. Travels as an empty record.
class StateData : public rt::Object, public IData {
    FOX_CLASS(StateData, "CommonProtocol.Data.StateData", rt::Object, IData)
public:
    Provider<std::shared_ptr<rt::Object>()> _DataMachine;

    void SetDataMachine(Provider<std::shared_ptr<rt::Object>()> dataMachine) {
        _DataMachine = std::move(dataMachine);
    }
    bool IsDataMachineSet() const { return static_cast<bool>(_DataMachine); }
    // Null without a provider or when it answers null; core::InvalidCastException when it answers
    // another class.
    template <class T>
    std::shared_ptr<T> DataMachine() const {
        if (!_DataMachine) return nullptr;
        std::shared_ptr<rt::Object> machine = _DataMachine();
        if (!machine) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(machine);
        if (!typed)
            throw core::InvalidCastException(machine->GetType().FullName(), rt::TypeOf<T>().FullName());
        return typed;
    }
    FOX_RECORD(StateData)
};

}  // namespace fox::shared::protocol
