#pragma once

#include <memory>

#include "platform/codec/Record.h"
#include "runtime/Object.h"

namespace fox::shared {

// The three-part number of item definitions: a base, a multiplier and an addition.
class ComplexValue : public rt::Object {
    FOX_CLASS(ComplexValue, "CorvidLib.SharedLogic.ComplexValue", rt::Object)
public:
    ComplexValue() = default;
    ComplexValue(float baseValue, float mulValue, float addValue)
        : BaseValue(baseValue), MulValue(mulValue), AddValue(addValue) {}

    float BaseValue = 0.0f;
    float MulValue = 0.0f;
    float AddValue = 0.0f;

    bool HasBaseValue() const { return BaseValue > 0.0f; }
    bool HasMulValue() const { return MulValue > 0.0f; }
    bool HasAddValue() const { return AddValue > 0.0f; }

    FOX_RECORD(ComplexValue, FOX_KEY(0, BaseValue), FOX_KEY(1, MulValue), FOX_KEY(2, AddValue))
};

// Part by part; a missing operand counts as all zeros.
std::shared_ptr<ComplexValue> operator+(const std::shared_ptr<ComplexValue>& a,
                                        const std::shared_ptr<ComplexValue>& b);

}  // namespace fox::shared
