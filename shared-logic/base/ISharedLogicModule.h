#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Nullable.h"
#include "runtime/Object.h"

namespace fox::shared {

// What every rules module offers the engine, in the original's slot order.
class ISharedLogicModule {
    FOX_INTERFACE(ISharedLogicModule, "CorvidLib.SharedLogicBase.ISharedLogicModule")
public:
    // The state record as the engine stores it in the profile (bytes of the rules' serializer).
    virtual std::vector<uint8_t> SerializedState() = 0;
    virtual void SerializedState(const std::vector<uint8_t>& value) = 0;
    virtual void MakeDefaultState() = 0;
    // A private deep copy of the state record (null when there is none).
    virtual std::shared_ptr<rt::Object> RawState() = 0;
    // Modules with a higher priority make their default state first.
    virtual int32_t MakeDefaultStatePriority() = 0;
    virtual void OnDependenciesResolved() = 0;

    // What the profile keeps for the module: null (nil in the profile) when the module keeps no
    // state of its own. Setting null gives the module its default state.
    virtual rt::Nullable<std::vector<uint8_t>> StoredState() { return SerializedState(); }
    virtual void StoredState(const rt::Nullable<std::vector<uint8_t>>& value) {
        if (value.IsNull())
            MakeDefaultState();
        else
            SerializedState(*value);
    }
};

}  // namespace fox::shared
