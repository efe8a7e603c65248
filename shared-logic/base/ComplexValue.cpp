/*
 * Adds two three-part numbers into a new object and leaves both operands untouched.
 */
#include "shared-logic/base/ComplexValue.h"

namespace fox::shared {

std::shared_ptr<ComplexValue> operator+(const std::shared_ptr<ComplexValue>& a,
                                        const std::shared_ptr<ComplexValue>& b) {
    // Replaces a null operand, so null + null gives an all-zero object and not null.
    const ComplexValue zero;
    const ComplexValue& x = a ? *a : zero;
    const ComplexValue& y = b ? *b : zero;
    return std::make_shared<ComplexValue>(x.BaseValue + y.BaseValue, x.MulValue + y.MulValue,
                                          x.AddValue + y.AddValue);
}

}  // namespace fox::shared
