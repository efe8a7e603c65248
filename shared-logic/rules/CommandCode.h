#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/Type.h"

namespace fox::shared {

struct CommandCode {
    // The code of a command record: CRC-32 (zlib) of its simple class name as UTF-16LE bytes, read as
    // a signed integer. Client and back-end agree on commands by these numbers, so the name of a
    // command record must never change. The empty name gives 0.
    static int32_t CodeByName(std::string_view simpleName);

    // The code of record class R, from the simple name it is registered under.
    template <class R>
    static int32_t Of() {
        return CodeByName(rt::TypeOf<R>().Name());
    }
};

}  // namespace fox::shared
