/*
 * Lists three kinds of shared-logic failure, each with its own fixed 32-bit number.
 */
#pragma once

#include <cstdint>

namespace fox::shared {

enum class SharedLogicExceptionType : int32_t {
    // The numbers are written out, so reordering or inserting names does not shift an existing
    // value.
    WRONG_COMMANDS_ORDER = 0,
    LOST_COMMANDS = 1,
    PROMO_CODE_ERROR = 2,
};

}  // namespace fox::shared
