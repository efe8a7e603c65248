#pragma once

#include "match-network/protocol/configs/achievements/Condition.h"
#include "runtime/Object.h"

namespace fox::matchnet::match {

// A condition on a value of type T against its operand Data.
template <class T>
class GenericCondition : public Condition {
    FOX_INLINE_CLASS(GenericCondition, "GameServerProtocol.Sources.Data.Configs.GenericCondition`1",
                     Condition)
public:
    T Data{};

    virtual bool IsOk(T value) const = 0;

protected:
    GenericCondition() = default;
    explicit GenericCondition(T data) : Data(data) {}
};

}  // namespace fox::matchnet::match
